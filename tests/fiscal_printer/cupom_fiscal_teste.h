// The fiscal coupon layer over an emulated printer of a configured model,
// on its own database: the register's scratch tables, the sale header, the
// customers and rates; an item sold as the register sells it, the payments
// of the sale header, the closing.
#pragma once

#include "support/teste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "chaves_teste.h"
#include "emulador_teste.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// Runs the coupon layer from opening to closing against the emulated printer and keeps what tests
// compare: the scratch tables, the globals such as TotalVenda, and the emulator with its list of
// recorded calls. Preparar comes first, since it builds the database and the layer that the other
// helpers use. A test then opens a coupon through camada, sells with Vender, writes the payments
// with Pagamentos, sets TotalVenda and calls Fechar. The globals and the call list outlive a
// fixture, so Preparar resets them.
struct ItemVenda {
  const char* codigo;
  const char* descricao;
  const char* sitTrib;
  // The quantity may be fractional: 0.75 at 40.0 makes a line of 30.00.
  double qtde, preco;
  const char* tipo;
};

// The calls of one function among a library's recorded calls, and the i-th
// argument of one ("<function>:<arg>|<arg>...").
inline QStringList ChamadasDe(const QStringList& chamadas, const QString& funcao) {
  // The anchor and the colon demand the whole function name, so AbreCupom does not also match
  // AbreCupomMFD.
  return chamadas.filter(QRegularExpression("^" + funcao + ":"));
}
// Only the first colon separates name from arguments, so later colons stay in the text. Index 1 of
// "EfetuaFormaPagamento:Cartao|20,00" gives "20,00"; an index past the end gives an empty string.
inline QString Argumento(const QString& chamada, int i) { return chamada.section(':', 1).split('|').value(i); }

class CupomFiscal : public TesteComBanco {
protected:
  void Preparar(const QString& modelo) {
    Conectar();
    db = std::make_unique<TGenericoDb>();
    Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->NumeroCaixa.Text = QStringLiteral("001");
    db->CriaImpFiscal();
    db->CriaSint60A();
    // The seed rows serve particular checks. One customer's name begins another's, so a lookup by
    // prefix would show, and one has only a CPF, the other only a CNPJ. Rate 00 has no fiscal
    // code, and '999' lets a test see the last sale cleared and then replaced.
    const QStringList tabelas{
        "create table configgrl (recno int auto_increment primary key, IdentificacaoFiscal varchar(20), "
        "Tipo_Ecf varchar(7), Marca_Ecf varchar(20), Numero_Usuario varchar(20), mf_adicional varchar(1), "
        "Modelo_Ecf varchar(20), otm varchar(5), ultimavenda varchar(20))",
        "insert into configgrl (otm,ultimavenda) values ('','999')",
        "create table itbalcao (recno int primary key, numero varchar(10), codigo varchar(20), "
        "CodigoFornecedor varchar(20), descricao varchar(60), unidade varchar(3), SitTrib varchar(3), "
        "Qtde double, PrecoVenda double, Desconto double, vldesconto double, Acrescimo double, VlAcrescimo double, "
        "tipo varchar(1), total double, imprimiu varchar(1))",
        "create table tributo (codigo varchar(3), codigofiscal varchar(5))",
        "insert into tributo values ('01','1700'),('00','')",
        "create table formapag (Descricao varchar(30), CodigoFormaPagamento varchar(16))",
        "create table cliente (recno int auto_increment primary key, fantasia varchar(40), endereco varchar(60), "
        "numero varchar(10), bairro varchar(30), cidade varchar(30), cgc varchar(20), cpf varchar(14), uf varchar(2))",
        "insert into cliente (fantasia,endereco,numero,bairro,cidade,cgc,cpf,uf) values "
        "('MARIA','RUA A','10','CENTRO','BH','','12345678909','MG'),"
        "('MARIA CLARA','RUA B','20','SAVASSI','BH','11222333000181','','MG')",
        "create table configgeral (siglaestado varchar(2), cnpjempresa varchar(20))",
        "insert into configgeral values ('SP','11.222.333/0001-81')",
        "create table venda (empresa varchar(20), numero varchar(10), cliente varchar(40), vendedor varchar(30), "
        "descontototal double, cupomfiscal varchar(10), maquina varchar(5))",
        "insert into venda values ('LOJA','000123','MARIA','JOAO',0,'','001')",
        "create table grademovimento (id_vendadet varchar(20))"};
    for (const QString& s : tabelas) Sql(s, Nome());
    QStringList colunas{QStringLiteral("recno int auto_increment primary key"), "cliente varchar(40)", "cpf varchar(14)"};
    for (int n = 1; n <= 12; ++n) colunas << QStringLiteral("Pagamento%1 double").arg(n);
    // Form names start at 2: the first payment has no name column.
    for (int n = 2; n <= 12; ++n) colunas << QStringLiteral("forma%1 varchar(30)").arg(n);
    // The table starts without a row; until Pagamentos writes one, the closing is refused.
    Sql(QStringLiteral("create table cfbalcao (") + colunas.join(QLatin1Char(',')) + QLatin1Char(')'), Nome());

    PrepararImpressoraDeTeste(modelo, Proceda->PastaPrograma());
    // Cleared before InicializaImpressora, so the calls of the initialisation stay in the list.
    Bemafi32Chamadas().clear();
    // A value left by an earlier test, such as an exchange credit, would otherwise change this
    // test's payments.
    ValorTroca = TotalVenda = 0;
    FormaPagamentoTroca.clear();
    Fiscal01 = Fiscal02 = Fiscal03 = QString();
    ExisteGaveta = ImprimeNumVenCupom = usecodigofabricante = false;
    camada = std::make_unique<TGrImpFiscal>();
    // The global only borrows the pointer; the fixture owns the layer.
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora());
  }
  void TearDown() override {
    // The layer goes before the database object, the reverse of their creation, and the base
    // fixture comes last.
    camada.reset();
    EcfEmulada().UsarArquivo(QString());
    db.reset();
    TesteComBanco::TearDown();
  }

  // Writes the scratch row and sells it, as the register does.
  bool Vender(int recno, const ItemVenda& i) {
    const double total = i.qtde * i.preco;
    // The arg calls fill the lowest placeholder first, so they must keep the order of the columns.
    // recno is the primary key: each sale in a test needs its own.
    Sql(QStringLiteral("insert into itbalcao (recno,numero,codigo,descricao,unidade,SitTrib,Qtde,PrecoVenda,tipo,total) "
                       "values (%1,'000123','%2','%3','UN','%4',%5,%6,'%7',%8)")
            .arg(recno)
            .arg(QLatin1String(i.codigo), QLatin1String(i.descricao), QLatin1String(i.sitTrib))
            .arg(i.qtde)
            .arg(i.preco)
            .arg(QLatin1String(i.tipo))
            .arg(total),
        Nome());
    const bool ok = camada->ImprimaItem(QString(), QString::number(recno), QLatin1String(i.tipo), QLatin1String(i.codigo),
                                        QString(), QLatin1String(i.descricao), QLatin1String(i.sitTrib), "UN", i.qtde,
                                        i.preco, 0, 0, 0, 0, QString());
    // A refused item keeps its row unmarked and still counts in TotalItens, so a test deletes that
    // row before comparing totals.
    if (ok) Sql(QStringLiteral("update itbalcao set imprimiu='S' where recno=%1").arg(recno), Nome());
    return ok;
  }
  // The sale's total in the scratch table, cancelled items left out.
  qint64 TotalItens() {
    // Gives cents, the unit of the emulator's totals: 20, 30 and 30 make 8000. Without coalesce, a
    // null imprimiu would make the comparison null and drop the row; type R is left out because
    // the printer cancels it at once.
    return qRound64(Valor("select coalesce(sum(total),0) from itbalcao where coalesce(imprimiu,'')<>'E' and "
                          "coalesce(tipo,'')<>'R'",
                          Nome())
                        .toDouble() *
                    100);
  }
  void Pagamentos(double p1, double p2, const QString& forma2) {
    // Replaces the header instead of adding one, so only the latest payments exist. With 100 and
    // 20 on a sale of 80, the coupon shows a change of 40,00.
    Sql("delete from cfbalcao", Nome());
    Sql(QStringLiteral("insert into cfbalcao (Pagamento1,Pagamento2,forma2) values (%1,%2,'%3')").arg(p1).arg(p2).arg(forma2),
        Nome());
  }
  bool Fechar(const QStringList& formas = {"Dinheiro", "Cartao"}) {
    // The number must match the venda row seeded in Preparar, where the coupon number is written
    // back.
    return camada->FecharCupom("000123", QString(), QString(), formas, "venda", nullptr, QString(), QString(), "0");
  }
  QStringList Chamadas(const QString& funcao) const {
    // Holds the calls of the whole test, not of one coupon; after a second coupon, look at the
    // last entry.
    return Bemafi32Chamadas().filter(QRegularExpression("^" + funcao + ":"));
  }

  std::unique_ptr<TGenericoDb> db;
  std::unique_ptr<TGrImpFiscal> camada;
};
