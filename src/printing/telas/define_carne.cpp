/*
 * Designs the payment booklet layout and prints a sample of it. A generated field table tells the
 * shared designer base which labels to show and which layout columns hold their places. The test
 * print writes sample rows to the local work table, opens the booklet report on them and hands it
 * to the shared test entry. One window is kept in a global pointer and brought forward when opened
 * again.
 */
#include "printing/telas/define_carne.h"

#include <QApplication>
#include <QDate>
#include <QPushButton>

#include "printing/carne.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

QPointer<TDefineCarne> DefineCarne;

namespace {

std::vector<TCampoLayout> camposDefineCarne() {
  const struct {
    const char *prefixo, *rotulo, *dica;
  } familias[] = {{"cli", "Cli", "Nome do Cliente"},         {"End", "End", "Endereço do cliente"},
                  {"Emi", "Emi", "Data Emissão / Compra"}, {"Ven", "Ven", "Data Vencimento"},
                  {"Doc", "Doc", "Número do Documento"},   {"Tot", "Tot", "Total da Compra"},
                  {"Val", "Val", "Valor Parcela"}};
  std::vector<TCampoLayout> v;
  for (const auto& f : familias)
    for (int k = 1; k <= 4; ++k) {
      // The prefix names the layout columns and the label names the control. For "Ven" and 3 the
      // field is `Ven3`, stored in `Ven3Left`, `Ven3Top` and `Ven3Width`.
      const QString p = QLatin1String(f.prefixo) + QString::number(k);
      // The second customer label keeps its lower-case name.
      const QString nome = (k == 2 && QLatin1String(f.rotulo) == QLatin1String("Cli"))
                               ? QStringLiteral("cli2")
                               : QLatin1String(f.rotulo) + QString::number(k);
      const QString dica = QString::fromUtf8(f.dica);
      v.push_back({nome, dica, dica, BandaDesenho::Cabecalho, p + QStringLiteral("Left"), p + QStringLiteral("Top"),
                   p + QStringLiteral("Width")});
    }
  return v;
}

}  // namespace

TDefineCarne::TDefineCarne(QWidget* parent)
    : TDesenhoSimples(QStringLiteral("TDefineCarne"), QStringLiteral("Definição do Formato do Carnê Pré-Impresso"),
                      QStringLiteral("configcarne"), camposDefineCarne(), QSize(760, 360), QStringLiteral("pxs"),
                      parent) {
  connect(Imprimir, &QPushButton::clicked, this, &TDefineCarne::ImprimirClick);
}

void TDefineCarne::ImprimirClick() {
  TFormProceda& p = *FormProceda;
  QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  // The program's displayed date is preferred; the system date serves when that text does not
  // parse.
  if (!hoje.isValid()) hoje = QDate::currentDate();
  QMap<QString, QVariant> folha;
  for (int k = 1; k <= 4; ++k) {
    const QString n = QString::number(k);
    folha.insert(QStringLiteral("Cli") + n, QStringLiteral("Nome de cliente teste"));
    folha.insert(QStringLiteral("end") + n, QStringLiteral("endereco de cliente teste"));
    folha.insert(QStringLiteral("emi") + n, hoje);
    folha.insert(QStringLiteral("ven") + n, hoje);
    folha.insert(QStringLiteral("doc") + n, QStringLiteral("Numero Venda"));
    folha.insert(QStringLiteral("tot") + n, 123.45);
    folha.insert(QStringLiteral("val") + n, 23.67);
  }
  TEstoqueMovimentoCarne carne;
  ImpressaoDeTeste(
      [&] {
        // The rows must be in the table before the report opens it. One row fills a whole sheet,
        // so the same row twice gives two sheets.
        GravarLinhasNota(p.VarnelLocal, QStringLiteral("impcarne"), {folha, folha});
        carne.AbrirImpCarne(p.VarnelLocal);
      },
      carne, QStringLiteral("V"));
}

bool AbrirDefineCarne(const QStringList&) {
  if (!FormProceda) return false;
  // The pointer clears itself when the window is destroyed, so a new one is made then.
  if (!DefineCarne) DefineCarne = new TDefineCarne;
  TrazerDesenho(DefineCarne);
  return true;
}
