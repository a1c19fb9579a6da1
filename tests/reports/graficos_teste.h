// A database with the document, product and customer tables the management
// charts read, and the scratch work tables, for the chart tests.
#pragma once

#include <QAbstractButton>
#include <memory>

#include "platform/impressora_desenho.h"
#include "printing/pre_imprime.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/dados/graficos_dados.h"
#include "support/conferencia_impressa.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

// Gives the chart tests a connected database with its tables created, and short ways to fill and
// read it. Documento and Produto write through S to the test's own database, which V reads back,
// while T reads the work tables in the Tmp database. ImprimirLido clicks a print button and
// returns the report as read from a PDF.
class TesteGraficos : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    TGenericoDb db;
    // The creators are called one by one through member pointers, so a further table only needs
    // its name in this list.
    for (TGenericoDb::Declaracao d :
         {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet,
          &TGenericoDb::CriaMoviHst, &TGenericoDb::CriaDetHst, &TGenericoDb::CriaOsHst, &TGenericoDb::CriaOsDetHst,
          &TGenericoDb::CriaEstoque, &TGenericoDb::CriaCliente, &TGenericoDb::CriaTmpGrafico, &TGenericoDb::CriaTmpTexto})
      (db.*d)(nullptr);
  }
  void S(const QString& sql) { Sql(sql, Nome()); }
  // The report a button hands to the preview, printed to a PDF and read
  // back (the preview closed again).
  std::unique_ptr<TConferenciaImpressa> ImprimirLido(QAbstractButton* botao) {
    RegistrarJanelasImpressao();
    std::unique_ptr<TConferenciaImpressa> lido;
    const QString pdf = Pasta() + QStringLiteral("/grafico.pdf");
    // The hook holds references to this method's locals, so it has to be cleared before returning.
    RelatorioMostrado() = [&](TRelatorio& r) {
      // The printer is reset before and after, so that the PDF output does not carry over to a
      // later print.
      ImpressoraDesenho().Reiniciar();
      ImpressoraDesenho().SaidaPdf(pdf);
      // A failed print leaves the result null for the caller to check.
      if (r.Print()) lido = std::make_unique<TConferenciaImpressa>(pdf);
      ImpressoraDesenho().Reiniciar();
    };
    botao->click();
    RelatorioMostrado() = nullptr;
    if (PreImprimeNovo) delete PreImprimeNovo.data();
    return lido;
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString T(const QString& sql) { return Valor(sql, Proceda->Tmp.Database); }
  TGraficosDados Dados() { return TGraficosDados(Proceda->VarnelRede, Proceda->Tmp); }

  // A document header and its lines: (code, total, quantity, line kind).
  struct LinhaDoc {
    const char* codigo;
    double total, qtde;
    const char* tipo = "1";
    // The item's own seller; null for the document's.
    const char* vendedor = nullptr;
  };
  // The header's total is stored as given and never compared with the lines: a document may have a
  // total of 100 and no lines at all.
  void Documento(const QString& cabecalho, const QString& itens, const QString& empresa, const QString& numero,
                 const QString& tipo, const QString& data, double total, const std::vector<LinhaDoc>& linhas = {},
                 const QString& cliente = QString(), const QString& vendedor = QString(), double desconto = 0) {
    S(QStringLiteral("insert into %1 (empresa,numero,tipo,data,total,descontototal,cliente,vendedor) values "
                     "('%2','%3','%4','%5',%6,%7,'%8','%9')")
          .arg(cabecalho, empresa, numero, tipo, data)
          .arg(total)
          .arg(desconto)
          .arg(cliente, vendedor));
    // Lines repeat the header's company, number and date. A line without a seller of its own takes
    // the document's.
    for (const auto& l : linhas)
      S(QStringLiteral("insert into %1 (empresa,numero,codigo,total,qtde,tipo,data,vendedor) values "
                       "('%2','%3','%4',%5,%6,'%7','%8','%9')")
            .arg(itens, empresa, numero, QString::fromLatin1(l.codigo))
            .arg(l.total)
            .arg(l.qtde)
            .arg(QString::fromLatin1(l.tipo), data, l.vendedor ? QString::fromUtf8(l.vendedor) : vendedor));
  }
  void Produto(const QString& empresa, const QString& codigo, const QString& grupo, const QString& subgrupo = QString()) {
    S(QStringLiteral("insert into estoque (empresa,codigo,grupo,subgrupo,unidade) values ('%1','%2','%3','%4','UN')")
          .arg(empresa, codigo, grupo, subgrupo));
  }
};
