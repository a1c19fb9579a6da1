// The movement form's two template models: "Nota Simples fr3" (the simple
// note) and "MIG" (the implementation contract). The document's header,
// lines, party, titles and kind are handed to the template under the data
// set names the templates bind, for the time of one run.
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <memory>
#include <vector>

#include "platform/banco.h"
#include "printing/conjuntos_modelo.h"
#include "printing/dados/dados_consulta_relatorio.h"
#include "printing/modelos_fastreport.h"
#include "printing/pre_imprime.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/texto_like.h"
#include "stock/telas/estoque_saida.h"

namespace {

// The item order of the form as a column to sort by (a configured order
// that is not a plain column name orders by record).
QString ordemItensFr3(const QString& ordem) {
  static const QRegularExpression coluna(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*( desc)?$"));
  return coluna.match(ordem.trimmed()).hasMatch() ? ordem.trimmed() : QStringLiteral("recno");
}

// The kinds whose party is a supplier, as the simple note's template reads them.
bool fornecedorFr3(const QString& tipo) {
  return QString::fromUtf8("Compra,Pedido para Fornecedor,Frete / Remessa,Entrada Interna,Transferência Entrada,"
                           "Devolução para Fornecedor")
      .split(QLatin1Char(','))
      .contains(tipo);
}


}  // namespace

QString TEstoqueSaida::SelectItensFr3() const {
  return QStringLiteral("select * from ") + TabelaDet + QStringLiteral(" where empresa=") + TextoSql(Arq->Venda.Empresa) +
         QStringLiteral(" and numero=") + TextoSql(Arq->Venda.Numero) +
         QStringLiteral(" and (tipo<>'R' or tipo is null) order by ") + ordemItensFr3(OrdemItens);
}

namespace {

// Runs a shipped template over the sets `abrir` hands to it, the form
// minimised for the time of the run and maximised at its end.
template <class Abrir>
bool rodarModeloFr3(TEstoqueSaida& f, const QString& arquivo, const QStringList& titulos, Abrir abrir) {
  TFormProceda& p = AtalhosHub::hub();
  const TCabecalhoMovimento& v = f.Arq->Venda;
  f.setWindowState(f.windowState() | Qt::WindowMinimized);
  bool ok = false;
  {
    TConjuntosModelo c(p.VarnelRede);
    abrir(c, v);
    ConjuntoModeloRelatorio() = ConjuntosModeloRelatorio().value(QStringLiteral("frxDBDatasetOS"));
    c.Abrir(QStringLiteral("frxDBDatasetOSdet"), f.SelectItensFr3());
    ModelosFastReport::Garantir(arquivo, ModelosFastReport::Texto(arquivo));
    ok = ImprimirFastReport(arquivo, titulos.value(0), titulos.value(1), titulos.value(2), f.CbTipoListagem);
  }
  f.setWindowState((f.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  return ok;
}

}  // namespace

bool TEstoqueSaida::ImprimirNotaSimplesFr3() {
  if (!Arq || !FormProceda) return false;
  TFormProceda& p = AtalhosHub::hub();
  const bool fornecedor = fornecedorFr3(LegendaTipo());
  return rodarModeloFr3(
      *this, ModelosFastReport::NotaSimples,
      {p.NomeEmpresa.Text, p.EnderecoEmpresa2.Text, p.EnderecoEmpresa1.Text},
      [&](TConjuntosModelo& c, const TCabecalhoMovimento& v) {
        c.Abrir(QStringLiteral("frxDBDatasetOS"), QStringLiteral("select * from ") + Tabela +
                                                     QStringLiteral(" where Empresa=") + TextoSql(v.Empresa) +
                                                     QStringLiteral(" and numero=") + TextoSql(v.Numero));
        c.Abrir(QStringLiteral("frxDBDatasetCli"),
                QStringLiteral("select * from ") + (fornecedor ? QStringLiteral("fornec") : QStringLiteral("cliente")) +
                    QStringLiteral(" where fantasia=") + TextoSql(v.Cliente));
        c.Abrir(QStringLiteral("frxDBDatasetRecPag"),
                QStringLiteral("select * from recpag where documento like ") +
                    TextoSql(EscaparLike(v.Numero) + QLatin1Char('%')) + QStringLiteral(" and cliente=") +
                    TextoSql(v.Cliente));
      });
}

bool TEstoqueSaida::ImprimirContratoImplantacao() {
  if (!Arq || !FormProceda) return false;
  return rodarModeloFr3(
      *this, ModelosFastReport::ContratoImplantacao, {}, [&](TConjuntosModelo& c, const TCabecalhoMovimento& v) {
        c.Abrir(QStringLiteral("frxDBDatasetOS"), QStringLiteral("select * from ") + Tabela +
                                                     QStringLiteral(" where numero=") + TextoSql(v.Numero) +
                                                     QStringLiteral(" and empresa=") + TextoSql(v.Empresa));
        c.Abrir(QStringLiteral("frxDBDatasetCli"),
                QStringLiteral("select * from cliente where fantasia=") + TextoSql(v.Cliente));
        // The kind of the document in the one row of the settings set.
        c.Entregar(QStringLiteral("frxDBDatasetcfg"),
                   std::make_unique<TDadosTabelaRelatorio>(QStringList{QStringLiteral("impressorabarra")},
                                                           std::vector<QStringList>{{LegendaTipo()}}));
        QStringList recnos;
        for (const TParcelaMovimento& t : Arq->RecPag) recnos << QString::number(t.Recno);
        c.Abrir(QStringLiteral("frxDBDatasetRecPag"),
                QStringLiteral("select * from recpag where recno in (") +
                    (recnos.isEmpty() ? QStringLiteral("0") : recnos.join(QLatin1Char(','))) +
                    QStringLiteral(") order by recno"));
      });
}
