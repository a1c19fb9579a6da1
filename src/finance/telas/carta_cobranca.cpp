#include "finance/telas/carta_cobranca.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "shared/rotinas_numero.h"

QPointer<TCartaCobranca> CartaCobranca;
QPointer<TFormularioParcelamento> FormularioParcelamento;

namespace {
constexpr double kMargemCarta = 40;  // points
constexpr double kFonteCarta = 10;
// Column shares of the table: document, bank/form, cheque, due date, value.
const double kColunasCarta[] = {0.24, 0.22, 0.22, 0.14, 0.18};

QFont fonteCarta(bool negrito, double tamanho = kFonteCarta) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setPointSizeF(tamanho);
  f.setBold(negrito);
  return f;
}
}  // namespace

TFormularioCobranca::TFormularioCobranca(QWidget* parent) : TRelatorio(parent) { hide(); }

double TFormularioCobranca::Soma(const std::vector<TLinhaFormularioCobranca>& linhas) {
  double t = 0;
  for (const auto& l : linhas) t += l.Valor;
  return std::round(t * 100.0) / 100.0;
}

QStringList TFormularioCobranca::TextosImpressos() const {
  QStringList t;
  for (const Bloco& b : m_blocos) t << b.Textos;
  return t;
}

std::vector<TFormularioCobranca::Bloco> TFormularioCobranca::Tabela(
    const std::vector<TLinhaFormularioCobranca>& linhas, const QStringList& cabecalho, const QString& rotuloTotal) {
  std::vector<Bloco> b;
  b.push_back({Papel::Cabecalho, cabecalho});
  for (const auto& l : linhas)
    b.push_back({Papel::Linha,
                 {l.Documento, l.Banco, l.Cheque, l.Vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                  RotinasNumero::TextoAgrupado(l.Valor, 2, 14)}});
  b.push_back({Papel::Total, {rotuloTotal, RotinasNumero::TextoAgrupado(Soma(linhas), 2, 14)}});
  return b;
}

int TFormularioCobranca::PrepararPaginas(QPainter& pintor) {
  m_escala = std::max(0.01, pintor.device()->logicalDpiX() / 72.0);
  const double largura = pintor.device()->width() / m_escala - 2 * kMargemCarta;
  const double altura = pintor.device()->height() / m_escala - 2 * kMargemCarta;
  m_blocos = Montar();
  m_paginas.assign(1, {});
  double usado = Imagem.isNull() ? 0 : 50;
  for (size_t i = 0; i < m_blocos.size(); ++i) {
    Bloco& b = m_blocos[i];
    const QFont f = fonteCarta(b.Tipo != Papel::Texto && b.Tipo != Papel::Linha,
                               b.Tipo == Papel::Titulo ? kFonteCarta + 4 : kFonteCarta);
    const QFontMetricsF m(f);
    if (b.Tipo == Papel::Texto || b.Tipo == Papel::Negrito || b.Tipo == Papel::Titulo)
      b.Altura = m.boundingRect(QRectF(0, 0, largura, 1e6), Qt::TextWordWrap, b.Textos.join(QLatin1Char('\n')))
                     .height() + 6;
    else if (b.Tipo == Papel::Assinatura)
      b.Altura = 2 * m.height() + 30;
    else if (b.Tipo == Papel::Quebra)
      b.Altura = 0;
    else
      b.Altura = m.height() + 4;
    if (!m_paginas.back().empty() && (usado + b.Altura > altura || b.Tipo == Papel::Quebra)) {
      m_paginas.emplace_back();
      usado = 0;
    }
    m_paginas.back().push_back(i);
    usado += b.Altura;
  }
  return int(m_paginas.size());
}

void TFormularioCobranca::PintarFolha(QPainter& pintor, int pagina) {
  if (pagina < 0 || pagina >= int(m_paginas.size())) return;
  pintor.save();
  pintor.scale(m_escala, m_escala);
  const double largura = pintor.device()->width() / m_escala - 2 * kMargemCarta;
  double y = kMargemCarta;
  if (pagina == 0 && !Imagem.isNull()) {
    pintor.drawPixmap(QRectF(QPointF(kMargemCarta, y), QSizeF(Imagem.size()).scaled(QSizeF(140, 44), Qt::KeepAspectRatio)),
                      Imagem, QRectF(Imagem.rect()));
    y += 50;
  }
  for (size_t i : m_paginas[size_t(pagina)]) {
    const Bloco& b = m_blocos[i];
    const QFont f = fonteCarta(b.Tipo != Papel::Texto && b.Tipo != Papel::Linha,
                               b.Tipo == Papel::Titulo ? kFonteCarta + 4 : kFonteCarta);
    pintor.setFont(f);
    switch (b.Tipo) {
      case Papel::Texto:
      case Papel::Negrito:
        pintor.drawText(QRectF(kMargemCarta, y, largura, b.Altura), Qt::TextWordWrap, b.Textos.join(QLatin1Char('\n')));
        break;
      case Papel::Titulo:
        pintor.drawText(QRectF(kMargemCarta, y, largura, b.Altura), Qt::AlignHCenter | Qt::TextWordWrap,
                        b.Textos.join(QLatin1Char('\n')));
        break;
      case Papel::Cabecalho:
      case Papel::Linha: {
        double x = kMargemCarta;
        for (int c = 0; c < 5 && c < int(b.Textos.size()); ++c) {
          const double w = largura * kColunasCarta[c];
          pintor.drawText(QRectF(x + 2, y, w - 4, b.Altura), (c == 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                          b.Textos[c]);
          pintor.drawRect(QRectF(x, y, w, b.Altura));
          x += w;
        }
        break;
      }
      case Papel::Total:
        pintor.drawLine(QPointF(kMargemCarta, y), QPointF(kMargemCarta + largura, y));
        pintor.drawText(QRectF(kMargemCarta, y, largura * 0.82, b.Altura), Qt::AlignRight | Qt::AlignVCenter,
                        b.Textos.value(0));
        pintor.drawText(QRectF(kMargemCarta + largura * 0.82, y, largura * 0.18 - 2, b.Altura),
                        Qt::AlignRight | Qt::AlignVCenter, b.Textos.value(1));
        pintor.drawLine(QPointF(kMargemCarta, y + b.Altura), QPointF(kMargemCarta + largura, y + b.Altura));
        break;
      case Papel::Quebra:
        break;
      case Papel::Assinatura: {
        const double w = largura / double(qMax(1, int(b.Textos.size())));
        for (int c = 0; c < int(b.Textos.size()); ++c) {
          const double x = kMargemCarta + c * w;
          pintor.drawLine(QPointF(x + 10, y + 20), QPointF(x + w - 10, y + 20));
          pintor.drawText(QRectF(x, y + 22, w, b.Altura - 22), Qt::AlignHCenter | Qt::AlignTop, b.Textos[c]);
        }
        break;
      }
    }
    y += b.Altura;
  }
  pintor.restore();
}

// --- the dunning letter ------------------------------------------------------------------

TCartaCobranca::TCartaCobranca(QWidget* parent) : TFormularioCobranca(parent) {
  setObjectName(QStringLiteral("CartaCobranca"));
}

std::vector<TFormularioCobranca::Bloco> TCartaCobranca::Montar() const {
  std::vector<Bloco> b;
  for (const TDestinatarioCarta& d : Destinatarios) {
    if (!b.empty()) b.push_back({Papel::Quebra, {}});
    b.push_back({Papel::Titulo, {QStringLiteral("Cobrança Extra Judicial")}});
    b.push_back({Papel::Negrito, {QrTipoCarta}});
    b.push_back({Papel::Texto, {QrData}});
    b.push_back({Papel::Texto, {QStringLiteral("Prezado(a) Senhor(a):"), d.QrDevedor}});
    if (!d.QrEndereco.isEmpty()) b.push_back({Papel::Texto, {d.QrEndereco}});
    if (!QrTexto1.isEmpty()) b.push_back({Papel::Texto, {QrTexto1}});
    if (ComTabela)
      for (Bloco& t : Tabela(d.Linhas,
                             {QStringLiteral("Documento"), QStringLiteral("Forma de Pagamento"),
                              QStringLiteral("Chq / Banco / Agência / Cartão"), QStringLiteral("Vencimento"),
                              QStringLiteral("Valor R$")},
                             QStringLiteral("Total:")))
        b.push_back(std::move(t));
    b.push_back({Papel::Texto, {QrTexto2}});
    b.push_back({Papel::Texto,
                 {QStringLiteral("Remetente: ") + QrRemetente, QStringLiteral("END: ") + QrEnderecoRemetente, QrCidade,
                  QStringLiteral("CEP: ") + QrCep, QStringLiteral("TELEFONE: ") + QrTelefone,
                  QStringLiteral("E-EMAIL: ") + QrEmail}});
  }
  return b;
}

// --- the debt-composition instrument ---------------------------------------------------------

TFormularioParcelamento::TFormularioParcelamento(QWidget* parent) : TFormularioCobranca(parent) {
  setObjectName(QStringLiteral("FormularioParcelamento"));
}

std::vector<TFormularioCobranca::Bloco> TFormularioParcelamento::Montar() const {
  std::vector<Bloco> b;
  const auto texto = [&b](const QString& t) { b.push_back({Papel::Texto, {t}}); };
  const auto item = [&b](const char* t) { b.push_back({Papel::Negrito, {QString::fromUtf8(t)}}); };
  b.push_back({Papel::Titulo, {Titulo}});
  item("1 - Credor:");
  texto(QrCredor + QStringLiteral("   END: ") + QrEnderecoCredor + QStringLiteral("   CNPJ: ") + QrCnpjCredor);
  item("2 - Devedor:");
  texto(QrDevedor + QStringLiteral("   END: ") + QrEnderecoDevedor + QStringLiteral("   CNPJ: ") + QrCnpjDevedor);
  item("3 - Origem do Débito:");
  texto(QrOrigemDebito);
  item("4 - Condições de Pagamento:");
  for (Bloco& t : Tabela(Linhas, {QStringLiteral("Documento"), QStringLiteral("Banco"), QStringLiteral("Cheque"),
                          QStringLiteral("Vencimento"), QStringLiteral("Valor R$")},
                         QStringLiteral("4.1 - Total:")))
    b.push_back(std::move(t));
  item("5 - Confissão da Dívida");
  texto(QStringLiteral("O(s) Devedor(es), sem ânimo de novação, confessa(m) dever ao Credor a quantia indicada no item "
                       "4.1, resultante das obrigações descritas no item 4, já incluídos os encargos moratórios, e "
                       "sujeita(m)-se, em caso de não pagamento, às sanções dos artigos 580 e 585, incisos I e II, do "
                       "Código de Processo Civil."));
  item("6 - Pagamento do Principal e Encargos");
  texto(QrPagamento);
  item("7 - Vencimento Antecipado:");
  texto(QStringLiteral("7.1 - O Credor poderá considerar antecipadamente vencida toda a dívida do item 4.1, "
                       "independentemente de aviso ou notificação, se o(s) Devedor(es) deixar(em) de cumprir "
                       "qualquer obrigação aqui assumida, sofrer(em) protesto de título ou se o devedor principal "
                       "requerer concordata. 7.2 - Também quando ocorrer fato que afete as garantias ou os direitos "
                       "de crédito do Credor."));
  item("8 - Atraso:");
  texto(QStringLiteral("Se houver atraso, o(s) Devedor(es) pagará(ão) juros moratórios de 12% (doze por cento) ao ano "
                       "e multa de 2% (dois por cento)."));
  item("9 - Foro");
  texto(QStringLiteral("Fica eleito o foro da comarca da sede do Credor para dirimir as questões deste instrumento, "
                       "podendo o Credor optar pelo foro do domicílio do(s) Devedor(es)."));
  texto(QrData);
  b.push_back({Papel::Assinatura, {QrAssCredor + QStringLiteral("\nCredor"), QrAssDevedor + QStringLiteral("\nDevedor")}});
  b.push_back({Papel::Assinatura, {QStringLiteral("Testemunhas"), QStringLiteral("Testemunhas")}});
  return b;
}
