/*
 * Supplies the field table for the bill designer and prints a test bill from fixed sample data.
 * camposDefineFatura describes the printed texts and the columns that hold their places, and the
 * constructor hands that table to the base designer with the layout table, paper size and unit. A
 * click on the print button reaches ImprimirClick, which gives ImpressaoDeTeste a preparation step
 * and the report form. AbrirDefineFatura keeps a single window through the global pointer.
 */
#include "printing/telas/define_fatura.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "printing/dados/nota_fiscal_dados.h"
#include "printing/fatura.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

// Becomes null by itself when the window is destroyed, so AbrirDefineFatura can test it and build
// a new designer.
QPointer<TDefineFatura> DefineFatura;

namespace {

// Shared by the label on the designer and the printed sample row, so both show the same words.
const char* const kExtensoDefineFatura = "TRÊS MIL QUINHENTOS E TRINTA E CINCO REAIS E OITENTA E NOVE CENTAVOS";

// The prefix is the link to the layout row: "FTV" gives the columns FTVLeft, FTVTop and FTVWidth.
// Changing a prefix therefore makes the field read and write other columns.
std::vector<TCampoLayout> camposDefineFatura() {
  const struct {
    const char *prefixo, *nome, *dica, *amostra;
  } campos[] = {
      {"FTV", "ValorFatura", "Valor Fatura", "1548,52"},
      {"FTN", "Fatura", "Número da Fatura", "000001"},
      {"DPV", "ValorDuplicata", "Valor Duplicata", "1548,52"},
      {"DPN", "Duplicata", "Número Duplicata", "000001-F1"},
      {"FTD", "VencimentoFatura", "Vencimento", "01/01/98"},
      {"Cli", "Cliente", "Nome do CLiente", "COMERCIAL MODELO DE ALIMENTOS LTDA"},
      {"CPF", "CPFCGC", "CPF / CGC", "11.222.333/0001-81"},
      {"Emt", "Emissao", "Data de Emisssão", "01/01/98"},
      {"End", "Endereco", "Endereço", "RUA DAS ACACIAS N.45 APT-509"},
      {"Bai", "Bairro", "Bairro", "CAMINHO DAS ARVORES"},
      {"CEP", "CEP", "CEP", "123456-123"},
      {"Mun", "Municipio", "Cidade do Cliente", "SANTA CATARINA DO SUL"},
      {"UF", "UF", "UF - Estado", "BA"},
      {"Fone", "Fone", "Telefone", "244-5454/356-3456"},
      {"Ins", "InscricaoEstadual", "Inscrição Estadual", "345450909543"},
      {"Ext", "Extenso", "Valor por Extenso", kExtensoDefineFatura},
  };
  std::vector<TCampoLayout> v;
  for (const auto& c : campos) {
    const QString p = QLatin1String(c.prefixo);
    // Names and prefixes are plain ASCII, so Latin-1 is enough; hints and samples may carry
    // accents and must be read as UTF-8.
    v.push_back({QLatin1String(c.nome), QString::fromUtf8(c.dica), QString::fromUtf8(c.amostra),
                 BandaDesenho::Cabecalho, p + QStringLiteral("Left"), p + QStringLiteral("Top"),
                 p + QStringLiteral("Width")});
  }
  return v;
}

}  // namespace

TDefineFatura::TDefineFatura(QWidget* parent)
    : TDesenhoSimples(QStringLiteral("TDefineFatura"), QStringLiteral("Definição do Formato de Fatura / Duplicata"),
                      QStringLiteral("configdp"), camposDefineFatura(), QSize(800, 420), QStringLiteral("mm"), parent) {
  connect(Imprimir, &QPushButton::clicked, this, &TDefineFatura::ImprimirClick);
}

// Here amounts go in as numbers and dates as QDate, while the designer's labels hold them as text.
// The keys follow the print table, so they can differ from the field names: the field Fone is
// stored as FoneFax.
void TDefineFatura::ImprimirClick() {
  TFormProceda& p = *FormProceda;
  const QDate data(1998, 1, 1);
  const double valor = RotinasNumero::TextoParaValor(QStringLiteral("1548,52"));
  const QMap<QString, QVariant> fatura{{QStringLiteral("NumeroNota"), QStringLiteral("000001")},
                                       {QStringLiteral("Fatura"), QStringLiteral("000001")},
                                       {QStringLiteral("Cliente"), QStringLiteral("COMERCIAL MODELO DE ALIMENTOS LTDA")},
                                       {QStringLiteral("CPFCGC"), QStringLiteral("11.222.333/0001-81")},
                                       {QStringLiteral("Emissao"), data},
                                       {QStringLiteral("VencimentoFatura"), data},
                                       {QStringLiteral("Endereco"), QStringLiteral("RUA DAS ACACIAS N.45 APT-509")},
                                       {QStringLiteral("Bairro"), QStringLiteral("CAMINHO DAS ARVORES")},
                                       {QStringLiteral("CEP"), QStringLiteral("123456-123")},
                                       {QStringLiteral("FoneFax"), QStringLiteral("244-5454/356-3456")},
                                       {QStringLiteral("Municipio"), QStringLiteral("SANTA CATARINA DO SUL")},
                                       {QStringLiteral("UF"), QStringLiteral("BA")},
                                       {QStringLiteral("InscricaoEstadual"), QStringLiteral("345450909543")},
                                       {QStringLiteral("Extenso"), QString::fromUtf8(kExtensoDefineFatura)},
                                       {QStringLiteral("ValorFatura"), valor},
                                       {QStringLiteral("ValorDuplicata"), valor},
                                       {QStringLiteral("Duplicata"), QStringLiteral("000001-F1")}};
  TQrNotaFatura form;
  // The lambda holds references to the form and the sample row, so it may run only while this
  // method is still on the stack.
  ImpressaoDeTeste(
      [&] {
        GravarLinhasNota(p.VarnelLocal, QStringLiteral("impdup"), {fatura});
        // Saved before ConfigNota, so the form is set up after the places on screen have been
        // stored.
        GravaConfig();
        form.ConfigNota(p.VarnelLocal);
      },
      form, QStringLiteral("VNF"));
}

bool AbrirDefineFatura(const QStringList&) {
  // ImprimirClick dereferences FormProceda without a test, so no designer is opened without it.
  if (!FormProceda) return false;
  if (!DefineFatura) DefineFatura = new TDefineFatura;
  TrazerDesenho(DefineFatura);
  return true;
}
