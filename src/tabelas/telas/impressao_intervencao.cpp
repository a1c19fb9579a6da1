/*
 * Prints one row of the intervencao table as a certificate on a single A4 sheet. LerIntervencao
 * turns the row into ready texts keyed by column name, and the sheet looks them up by name while
 * painting. The sheet reads the window's members at that moment, so they and the row must be
 * filled before printing. Painting runs from top to bottom: small local helpers write a band or a
 * line and move the shared y down by its height.
 */
#include "tabelas/telas/impressao_intervencao.h"

#include <QDate>
#include <QPainter>

#include "platform/banco.h"
#include "platform/impressora_relatorio.h"
#include "printing/regras/texto_celula.h"
#include "shared/regras/calculo_expressao.h"

namespace {

// A4 in the report's pixels (96 per inch) and the sheet's margin.
constexpr double kLarguraAtestado = 794, kMargemAtestado = 38;

// The counters and totals, each with its before ("1") and after ("2") column.
const std::pair<const char*, const char*> kContadores[] = {
    {"Contador de Ordem de Operação (COO)", "coo"},
    {"Contador de Reínicio de Operação (CRO)", "cro"},
    {"Contador de Redução Z (CRZ)", "crz"},
    {"Contador de NF de Venda a Consumidor", "nf"},
    {"Totalizador Geral (GT)", "gt"},
    {"Totalizador de Venda Bruta Diária", "bruta"},
    {"Totalizador de Cancelamento", "cancelamento"},
    {"Totalizador de Desconto", "desconto"},
    {"Totalizador de Acréscimo", "acrescimo"},
    {"Totalizador de Isento (I)", "isento"},
    {"Totalizador de Substituição Tributária (F)", "substituicao"},
    {"Totalizador Não Tributado (N)", "naotributado"},
    {"Totalizador ISSQN", "iss"},
};

// Keeps a pointer to the window and no copy of its data, so each painting shows the values the
// window holds then.
class TFolhaIntervencao : public TRelatorio {
public:
  explicit TFolhaIntervencao(TImpressaoIntervencao* f) : TRelatorio(f), m_f(f) {}
  // One page is enough because each part has a fixed height: from the margin of 38 the last line
  // ends at about 918, on a sheet about 1123 high. Lines added to the sheet use up that remainder,
  // as there is no page break.
  int PrepararPaginas(QPainter&) override { return 1; }
  void PintarFolha(QPainter& p, int) override {
    const TImpressaoIntervencao& f = *m_f;
    // A name that is not in the row gives an empty text and so a blank on the sheet. Names must be
    // in lower case, as LerIntervencao stores them.
    const auto campo = [&f](const char* nome) { return f.Intervencao.value(QLatin1String(nome)); };
    const double x0 = kMargemAtestado, largura = kLarguraAtestado - 2 * kMargemAtestado;
    double y = kMargemAtestado;
    QFont fonte(QStringLiteral("Arial"));
    // Changes the one font shared by the helpers and the painter. It must be called before a text
    // is measured or written, since both use the font set last.
    const auto fonteDe = [&](int tamanho, bool negrito) {
      fonte.setPixelSize(tamanho);
      fonte.setBold(negrito);
      p.setFont(fonte);
    };
    // Each text on one line in its box: a number too wide is narrowed, a
    // free text shrinks and is then cut visibly; an amount that does not
    // fit even so is told before printing.
    const TEscritaCelulas celula(p, &NaoImpressos);
    const auto escrever = [&](const QRectF& caixa, const QString& t, Qt::Alignment a = Qt::AlignLeft,
                              TConteudoCelula conteudo = TConteudoCelula::Automatico) {
      celula(caixa, t, fonte, a | Qt::AlignVCenter, conteudo, false);
    };
    p.setPen(Qt::black);

    // Heading: the logo, the shop's three lines, the title and the number.
    if (!f.Imagem.isNull())
      p.drawPixmap(QRectF(QPointF(x0, y), QSizeF(f.Imagem.size()).scaled(QSizeF(115, 65), Qt::KeepAspectRatio)),
                   f.Imagem, QRectF(f.Imagem.rect()));
    // The centred lines leave 120 free on each side, which keeps them clear of the logo, at most
    // 115 wide. With 718 between the margins the box is 478 wide.
    const QRectF centro(x0 + 120, y, largura - 240, 18);
    fonteDe(14, true);
    escrever(centro, f.EmpresaVenda, Qt::AlignHCenter);
    fonteDe(11, false);
    escrever(centro.translated(0, 18), f.QrDados, Qt::AlignHCenter);
    escrever(centro.translated(0, 34), f.QrMensagem, Qt::AlignHCenter);
    fonteDe(16, true);
    escrever(QRectF(x0 + 120, y + 52, largura - 240, 24), QStringLiteral("Atestado de Intervenção Técnica"),
             Qt::AlignHCenter);
    fonteDe(12, true);
    // Measured in the bold 12 font just set and for the device painted on, with a space after the
    // caption, so that it ends right before the 115 wide number box.
    const double wNumero = LarguraTextoCelula(QStringLiteral("N.: "), fonte, p.device());
    escrever(QRectF(x0 + largura - 115 - wNumero, y + 52, wNumero, 24), QStringLiteral("N.:"));
    escrever(QRectF(x0 + largura - 115, y + 52, 115, 24), f.QrNumero, Qt::AlignRight, TConteudoCelula::Inteiro);
    // The title's box ends at 52 + 24 = 76, which leaves 8 before the first section.
    y += 84;

    // Takes 23 of height: 4 above, the band of 17 and 2 below. The grey is filled first, or it
    // would cover the frame and the title.
    const auto secao = [&](const QString& titulo) {
      y += 4;
      p.fillRect(QRectF(x0, y, largura, 17), QColor(225, 225, 225));
      p.drawRect(QRectF(x0, y, largura, 17));
      fonteDe(11, true);
      escrever(QRectF(x0 + 4, y, largura - 8, 17), titulo);
      y += 19;
    };
    // A line of "caption value" pairs side by side, each in its share.
    const auto pares = [&](std::initializer_list<std::pair<QString, QString>> itens,
                           std::initializer_list<double> partes) {
      // Each item takes the next share, so partes needs at least as many entries as itens. With
      // 0.3, 0.3 and 0.4 of 718 the pairs start at 42, 257.4 and 472.8.
      double x = x0 + 4;
      auto parte = partes.begin();
      for (const auto& [rotulo, valor] : itens) {
        const double w = largura * *parte++;
        fonteDe(11, true);
        // The caption is measured while the bold font is set, as it is written; the value in
        // normal type gets what is left of the share.
        const double wr = LarguraTextoCelula(rotulo, fonte, p.device()) + 4;
        escrever(QRectF(x, y, wr, 16), rotulo);
        fonteDe(11, false);
        escrever(QRectF(x + wr, y, w - wr - 4, 16), valor);
        x += w;
      }
      // The line moves down once, after the whole set of pairs.
      y += 16;
    };

    secao(QStringLiteral("Identificação do Estabelecimento Usuário do Equipamento"));
    pares({{QStringLiteral("Razão Social:"), f.QrRazaoSocial}}, {1.0});
    pares({{QStringLiteral("Insc.Est.:"), f.QrInscricaoEstadual},
           {QStringLiteral("CNPJ:"), f.QrCnpj},
           {QStringLiteral("Municipio:"), f.QrMunicipio}},
          {0.3, 0.3, 0.4});
    pares({{QStringLiteral("Endereco:"), f.QrEndereco}}, {1.0});

    secao(QStringLiteral("Identificação do Equipamento"));
    // Whoever fills the window must go by the captions here: QrPlaca is printed as the series, and
    // on the next line QrCor as the ECF number, QrAno as the software version and QrChassi as the
    // Eprom number.
    pares({{QStringLiteral("Tipo do Equipamento:"), campo("tipoequipamento")},
           {QStringLiteral("Série:"), f.QrPlaca},
           {QStringLiteral("Marca:"), f.QrMarca},
           {QStringLiteral("Modelo"), f.QrModelo}},
          {0.28, 0.28, 0.22, 0.22});
    pares({{QStringLiteral("Número da ECF:"), f.QrCor},
           {QStringLiteral("Versão do Software Básico:"), f.QrAno},
           {QStringLiteral("Número da Eprom:"), f.QrChassi}},
          {0.25, 0.4, 0.35});

    secao(QStringLiteral("Valor Registrado ou Acumulado"));
    // The two value columns run from 448 to 598 and from 602 to 752, with 4 between them and 4 to
    // the right edge at 756.
    const double wValor = 150, xAntes = x0 + largura - 2 * wValor - 8, xApos = x0 + largura - wValor - 4;
    // The bold flag also marks the heading row, whose column titles are centred; amounts stand to
    // the right so their digits line up.
    const auto linhaValores = [&](const QString& rotulo, const QString& antes, const QString& apos, bool negrito) {
      fonteDe(11, negrito);
      escrever(QRectF(x0 + 4, y, xAntes - x0 - 8, 15), rotulo);
      escrever(QRectF(xAntes, y, wValor, 15), antes, negrito ? Qt::AlignHCenter : Qt::AlignRight);
      escrever(QRectF(xApos, y, wValor, 15), apos, negrito ? Qt::AlignHCenter : Qt::AlignRight);
      p.drawLine(QPointF(x0, y + 15), QPointF(x0 + largura, y + 15));
      y += 15.5;
    };
    linhaValores(QStringLiteral("Contadores e Totalizadores"), QStringLiteral("Antes da Intervenção"),
                 QStringLiteral("Após a Intervenção"), true);
    // The suffix picks the column: "coo" reads coo1 for before and coo2 for after. The ISSQN line
    // alone also carries its rate, from isstrib.
    for (const auto& [rotulo, nome] : kContadores) {
      QString texto = QString::fromUtf8(rotulo);
      if (QLatin1String(nome) == QLatin1String("iss")) texto += QLatin1Char(' ') + campo("isstrib") + QLatin1Char('%');
      linhaValores(texto, campo((std::string(nome) + "1").c_str()), campo((std::string(nome) + "2").c_str()), false);
    }
    // Here the suffixes mean something else than above: triba1 is the rate in the caption, triba2
    // the value before and triba3 the value after.
    for (const char letra : {'a', 'b', 'c', 'd', 'e', 'f', 'g'}) {
      const std::string t = std::string("trib") + letra;
      linhaValores(QStringLiteral("Totalizador Tributado a ") + campo((t + "1").c_str()) + QLatin1Char('%'),
                   campo((t + "2").c_str()), campo((t + "3").c_str()), false);
    }

    secao(QStringLiteral("Lacre"));
    // After 90 for the caption, six boxes of about 104.7 share the width: the first three lie
    // under "Retirado", the last three under "Colocado".
    const double wLacre = (largura - 90) / 6;
    const auto linhaLacre = [&](const QString& rotulo, const char* base, bool titulo) {
      fonteDe(11, titulo || !base);
      escrever(QRectF(x0 + 4, y, 86, 15), rotulo);
      for (int i = 0; i < 6; ++i) {
        const QRectF caixa(x0 + 90 + i * wLacre, y, wLacre, 15);
        // The box number completes the column name: numero1 to numero3 are the seals taken off,
        // numero4 to numero6 those put on.
        if (base) escrever(caixa, campo((std::string(base) + char('1' + i)).c_str()), Qt::AlignHCenter);
      }
      y += 16;
    };
    fonteDe(11, true);
    escrever(QRectF(x0 + 90, y, 3 * wLacre, 15), QStringLiteral("Retirado"), Qt::AlignHCenter);
    escrever(QRectF(x0 + 90 + 3 * wLacre, y, 3 * wLacre, 15), QStringLiteral("Colocado"), Qt::AlignHCenter);
    y += 16;
    linhaLacre(QStringLiteral("  Número"), "numero", false);
    linhaLacre(QStringLiteral("  Cor"), "cor", false);

    y += 4;
    pares({{QStringLiteral("Local da Intervenção:"), campo("local")}}, {1.0});
    pares({{QStringLiteral("Data Início:"), campo("datainicio")}, {QStringLiteral("Data Término:"), campo("datafim")}},
          {0.5, 0.5});

    secao(QStringLiteral("Motivo da Intervenção"));
    fonteDe(11, false);
    // A fixed box: a longer reason wraps, shrinks and is then cut visibly;
    // the sheet stays one.
    celula(QRectF(x0 + 4, y, largura - 8, 64), f.QrMotivo, fonte, Qt::AlignLeft | Qt::AlignTop, TConteudoCelula::Texto);
    // Moves on by the same amount however long the reason is, so the sections below keep their
    // place.
    y += 66;

    secao(QStringLiteral("Identificação do Técnico Interveniente"));
    pares({{QStringLiteral("Nome:"), campo("tecnico")}, {QStringLiteral("RG:"), f.QrIdentidade}}, {0.6, 0.4});
    y += 8;
    // The rule to sign on is part of the caption, and the value beside it is empty.
    pares({{QStringLiteral("Assinatura:   __________________________________________________________"), QString()}},
          {1.0});

    secao(QStringLiteral("Responsável  pelo Estabelecimento"));
    pares({{QStringLiteral("Nome:   _______________________________________________                           "
                           "RG: ____________________________________________"),
            QString()}},
          {1.0});
    y += 8;
    pares({{QStringLiteral("Assinatura:   __________________________________________________________"), QString()}},
          {1.0});
  }

private:
  TImpressaoIntervencao* m_f;
};

}  // namespace

TImpressaoIntervencao::TImpressaoIntervencao(QWidget* pai)
    : QWidget(pai), PrIntervencao(new TFolhaIntervencao(this)) {
  setObjectName(QStringLiteral("ImpressaoIntervencao"));
  PrIntervencao->setObjectName(QStringLiteral("PrIntervencao"));
}

// A database error in reading the row itself is not caught here and reaches the caller; one in the
// search for the identity is.
bool TImpressaoIntervencao::LerIntervencao(TConexao& rede, const QString& recno) {
  // Cleared before reading, so that a row not found leaves nothing of the certificate read before.
  Intervencao.clear();
  QrIdentidade.clear();
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select * from intervencao where recno=") + TextoSql(recno));
  q.Open();
  if (q.Eof()) return false;
  for (int i = 0; i < q.FieldCount(); ++i) {
    const QString nome = q.Fields(i).FieldName().toLower();
    QString valor = q.Fields(i).AsString();
    // The last character is dropped to find the name: "gt1" and "gt2" both give "gt". The trib
    // columns ending in 1 are rates and keep their text, as do counters such as coo1.
    const bool numero = (nome.startsWith(QLatin1String("trib")) && !nome.endsWith(QLatin1Char('1'))) ||
                        QStringList{QStringLiteral("gt"), QStringLiteral("bruta"), QStringLiteral("cancelamento"),
                                    QStringLiteral("desconto"), QStringLiteral("acrescimo"), QStringLiteral("isento"),
                                    QStringLiteral("substituicao"), QStringLiteral("naotributado"), QStringLiteral("iss")}
                            .contains(nome.left(nome.size() - 1));
    // isstrib is named apart because it would be cut to "isstri" and missed. An empty value stays
    // empty and is not printed as zero.
    if ((numero || nome == QLatin1String("isstrib")) && !valor.isEmpty())
      valor = FormatarComMascara(q.Fields(i).AsFloat(), QStringLiteral("#,##0.00"));
    else if ((nome == QLatin1String("datainicio") || nome == QLatin1String("datafim")) && !valor.isEmpty())
      valor = q.Fields(i).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    Intervencao.insert(nome, valor);
  }
  // The technician's identity from the employee of that name.
  const QString tecnico = Intervencao.value(QStringLiteral("tecnico")).trimmed();
  // Without a technician's name no search is made, and the identity stays empty as cleared above.
  if (!tecnico.isEmpty()) {
    TConsulta v(&rede);
    v.SetSQL(QStringLiteral("select identidade from vendedor where nome=") + TextoSql(tecnico) +
             QStringLiteral(" limit 1"));
    try {
      v.Open();
      if (!v.Eof()) QrIdentidade = v.Fields(0).AsString();
    } catch (const ErroBanco&) {
      // No employee table: the certificate goes without the identity.
    }
  }
  // A missing identity is no failure: true means that the certificate's row was read.
  return true;
}
