#include "reports/relatorio_secoes.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPaintDevice>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/banco.h"
#include "platform/folha_conferencia.h"
#include "printing/regras/texto_celula.h"
#include "reports/generico01.h"
#include "shared/dados/configuracao.h"
#include "shared/regras/calculo_expressao.h"

namespace {
// The boxed layout's measures, in report pixels (96 per inch).
constexpr double kMmSecoes = 96.0 / 25.4;
constexpr double kTopoCaixas = 5 * kMmSecoes;
constexpr double kCabecalhoCaixas = 79;
constexpr double kRodapeCaixas = 12;
constexpr double kSeparadorCaixas = 5;
// Widths are in report pixels (96 per inch); the page in points.
constexpr double kPontosSecoes = 72.0 / 96.0;
constexpr double kMargemSecoes = 20;
constexpr double kLogoSecoes = 40;

QLabel* rotuloSecoes(QWidget* pai, const QString& nome) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  return l;
}
TCelulaLista* celulaSecoes(QWidget* pai, const QString& nome) {
  auto* l = new TCelulaLista(pai);
  l->setObjectName(nome);
  return l;
}
void limparCelula(TCelulaLista* c) {
  c->setToolTip(QString());
  c->DataField.clear();
  c->DataFormula.clear();
  c->DisplayMask.clear();
  c->DataSource = nullptr;
  c->Tag = 0;
}
// What a cell prints on the row the data stands on: its field (hint or
// `DataField`) as the program shows it, in its mask when it is a number,
// or its formula in its mask.
QString textoCelula(const TConsulta& dados, const TCelulaLista* c) {
  const QString campo = !c->toolTip().isEmpty() ? c->toolTip() : CampoUsado(c) ? c->DataField : QString();
  if (campo.isEmpty()) return c->DataFormula.isEmpty() ? QString() : FormatarComMascara(ValorCelulaLista(dados, c), c->DisplayMask);
  const auto f = dados.FindField(campo);
  if (!f) return {};
  if (!c->DisplayMask.isEmpty() && f->Info() && f->Info()->Numerico && !f->IsNull())
    return FormatarComMascara(f->AsFloat(), c->DisplayMask);
  return TextoCampoRelatorio(*f);
}
bool celulaUsada(const TCelulaLista* c) {
  return !c->toolTip().isEmpty() || CampoUsado(c) || !c->DataFormula.isEmpty();
}
}  // namespace

QString TextoSomaSecoes(double valor, const QString& mascara) {
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  return mascara.isEmpty() ? br.toString(valor, 'g', 12) : br.toString(valor, 'f', 2);
}

TRelatorioSecoes::TRelatorioSecoes(QWidget* parent)
    : TRelatorio(parent),
      Imagem(rotuloSecoes(this, QStringLiteral("Imagem"))),
      TituloPrincipal(rotuloSecoes(this, QStringLiteral("TituloPrincipal"))),
      TituloSecundario(rotuloSecoes(this, QStringLiteral("TituloSecundario"))),
      TituloTerciario(rotuloSecoes(this, QStringLiteral("TituloTerciario"))),
      MasterLabel(rotuloSecoes(this, QStringLiteral("MasterLabel"))),
      MasterDb(rotuloSecoes(this, QStringLiteral("MasterDb"))),
      MasterComplementoLabel(rotuloSecoes(this, QStringLiteral("MasterComplementoLabel"))),
      MasterComplemento(celulaSecoes(this, QStringLiteral("MasterComplemento"))),
      Lbx(rotuloSecoes(this, QStringLiteral("Lbx"))),
      Mbx(celulaSecoes(this, QStringLiteral("Mbx"))),
      MbDetalhada(celulaSecoes(this, QStringLiteral("MbDetalhada"))),
      TotalizadorParcial(new QWidget(this)),
      Totalizador(new QWidget(this)),
      QrRodape(new QWidget(this)) {
  TotalizadorParcial->setObjectName(QStringLiteral("TotalizadorParcial"));
  Totalizador->setObjectName(QStringLiteral("Totalizador"));
  QrRodape->setObjectName(QStringLiteral("QrRodape"));
  for (int n = 1; n <= 5; ++n)
    m_somasParciais[n - 1] = celulaSecoes(TotalizadorParcial, QStringLiteral("SomaParcial%1").arg(n));
  for (int n = 1; n <= 4; ++n)
    m_rotulosParciais[n - 1] = rotuloSecoes(TotalizadorParcial, QStringLiteral("SomaParcialLabel%1").arg(n));
  for (int n = 1; n <= 3; ++n) {
    m_somasGerais[n - 1] = celulaSecoes(Totalizador, QStringLiteral("Soma%1").arg(n));
    m_rotulosGerais[n - 1] = rotuloSecoes(Totalizador, QStringLiteral("SomaLabel%1").arg(n));
  }
  limparBandas();
  PosicionarDados = [this](int registro) {
    if (!Mestre || !Mestre->Active()) return;
    if (registro > 0)
      Mestre->SetRecNo(registro);
    else
      Mestre->First();
  };
  hide();
}

QLabel* TRelatorioSecoes::Lb(int n) {
  while (int(m_colunas.size()) < n) {
    const QString numero = QStringLiteral("%1").arg(m_colunas.size() + 1, 2, 10, QLatin1Char('0'));
    m_colunas.emplace_back(rotuloSecoes(this, QStringLiteral("Lb") + numero),
                           celulaSecoes(this, QStringLiteral("Db") + numero));
  }
  return m_colunas[size_t(n - 1)].first;
}

TCelulaLista* TRelatorioSecoes::SomaParcial(int n) { return m_somasParciais[std::clamp(n, 1, 5) - 1]; }
QLabel* TRelatorioSecoes::SomaParcialLabel(int n) { return m_rotulosParciais[std::clamp(n, 1, 4) - 1]; }
TCelulaLista* TRelatorioSecoes::SomaGeral(int n) { return m_somasGerais[std::clamp(n, 1, 3) - 1]; }
QLabel* TRelatorioSecoes::SomaLabel(int n) { return m_rotulosGerais[std::clamp(n, 1, 3) - 1]; }

void TRelatorioSecoes::limparBandas() {
  for (TCelulaLista* c : {MasterComplemento, Mbx, MbDetalhada}) limparCelula(c);
  MasterComplementoLabel->setText(MasterComplementoLabel->objectName());
  MasterComplementoLabel->setGeometry(469, 4, 76, 18);
  MasterComplemento->setGeometry(548, 2, 155, 18);
  Lbx->clear();
  Lbx->setFixedWidth(62);
  TotalizadorParcial->hide();
  Totalizador->hide();
  QrRodape->hide();
  QrMemo1.clear();
  const int parciais[] = {460, 314, 42, 650, 694}, rotulosParciais[] = {358, 186, 44, 514};
  for (int n = 1; n <= 5; ++n) {
    limparCelula(SomaParcial(n));
    SomaParcial(n)->setGeometry(parciais[n - 1], 4, n == 5 ? 50 : 90, 16);
  }
  for (int n = 1; n <= 4; ++n) {
    SomaParcialLabel(n)->setText(SomaParcialLabel(n)->objectName());
    SomaParcialLabel(n)->setGeometry(rotulosParciais[n - 1], 4, 100, 16);
  }
  const int gerais[] = {698, 190, 392}, rotulosGerais[] = {548, 54, 254};
  for (int n = 1; n <= 3; ++n) {
    limparCelula(SomaGeral(n));
    SomaGeral(n)->setGeometry(gerais[n - 1], 4, n == 1 ? 50 : 60, 16);
    SomaLabel(n)->setText(SomaLabel(n)->objectName());
    SomaLabel(n)->setGeometry(rotulosGerais[n - 1], 4, 130, 16);
  }
}

TCelulaLista* TRelatorioSecoes::Db(int n) {
  Lb(n);
  return m_colunas[size_t(n - 1)].second;
}

void TRelatorioSecoes::DefinirColuna(int n, const QString& titulo, int largura, const QString& campo,
                                     Qt::Alignment alinhamento) {
  Lb(n)->setText(titulo);
  Db(n)->setFixedWidth(largura);
  Db(n)->setToolTip(campo);
  Db(n)->setAlignment(alinhamento);
}

void TRelatorioSecoes::Limpar() {
  for (auto& [titulo, dado] : m_colunas) {
    titulo->clear();
    limparCelula(dado);
  }
  limparBandas();
  for (QLabel* l : {Imagem, TituloPrincipal, TituloSecundario, TituloTerciario, MasterLabel}) l->clear();
  MasterDb->setToolTip(QString());
  RotuloParcial.clear();
  CampoParcial.clear();
  ColunaParcial = 0;
  SecaoPorPagina = false;
  Somas.clear();
  Mestre = Detalhe = nullptr;
  AoMudarMestre = nullptr;
  DetalheSecao.clear();
  MestreSecao.clear();
}

double TRelatorioSecoes::ValorExpressao(const QString& expressao) const {
  if (!Mestre) return 0;
  static const QRegularExpression termo(QStringLiteral(R"(([+-]?)\s*SUM\(\s*(?:\w+\.)?(\w+)\s*\))"),
                                        QRegularExpression::CaseInsensitiveOption);
  double total = 0;
  for (auto it = termo.globalMatch(expressao); it.hasNext();) {
    const auto m = it.next();
    const double soma = SomaCampoRelatorio(*Mestre, m.captured(2));
    total += m.captured(1) == QLatin1String("-") ? -soma : soma;
  }
  return std::round(total * 100.0) / 100.0;
}

struct TRelatorioSecoes::Desenho : TCabecalhoLista {
  struct Coluna {
    QString Titulo;
    bool Visivel;
    double Largura;
    Qt::Alignment Alinhamento;
  };
  std::vector<Coluna> Colunas;
  int LinhasTitulo = 1;  // the lines the column titles take
  std::vector<Linha> Linhas;
  std::vector<Pagina> Paginas;
  std::vector<QString> Resumo, RotulosResumo;
  int ColunaParcial = 0;
  // The boxed layout: the page's body, the packed cells and separators, the
  // detail row's height, the sums' places and the text after them.
  bool Caixas = false;
  double Largura = 0, AlturaFolha = 0, AlturaDetalhe = 18;
  struct Celula {
    QString Texto;
    double X, Largura;
    Qt::Alignment Alinhamento;
  };
  std::vector<Celula> Celulas, Parciais, RotulosParciais, Totalizador;
  std::vector<double> Separadores;
  std::vector<size_t> TextoDaCelula;  // which of a row's texts each cell prints
  bool ComplementoDireita = false, ComTotalizador = false;
  QString Rodape;
};

int TRelatorioSecoes::PrepararPaginas(QPainter& pintor) {
  // The boxed layout measures in report pixels (96 per inch), the other in points.
  m_escala = std::max(0.01, pintor.device()->logicalDpiX() / (MestreEmCaixa ? 96.0 : 72.0));
  m_linhas.clear();
  m_paginas.clear();
  m_folhas.clear();
  m_resumo.clear();
  QFont fonte = pintor.font();
  fonte.setPixelSize(TamanhoFonte);
  const double linha = QFontMetricsF(fonte).height() + 2;
  const double altura = pintor.device()->height() / m_escala;

  // The lines, their texts taken once: the detail is re-opened per section.
  std::vector<QString> campos;
  // Cells printed through their mask or formula.
  std::vector<const TCelulaLista*> especiais;
  for (const auto& [titulo, dado] : m_colunas) {
    const bool usada = !MestreEmCaixa ? !dado->toolTip().isEmpty() : celulaUsada(dado);
    campos.push_back(!usada                         ? QString()
                     : !dado->toolTip().isEmpty() ? dado->toolTip()
                     : CampoUsado(dado)           ? dado->DataField
                                                  : QString());
    especiais.push_back(usada && ((!dado->DataFormula.isEmpty() && campos.back().isEmpty()) || !dado->DisplayMask.isEmpty())
                            ? dado
                            : nullptr);
  }
  const bool comMbx = MestreEmCaixa && CampoUsado(Mbx);
  const bool comMemo = MestreEmCaixa && CampoUsado(MbDetalhada);
  // The partial and grand sums of the boxed layout.
  std::vector<int> parciais, gerais;
  if (MestreEmCaixa) {
    for (int n = 1; n <= 5; ++n)
      if (CampoUsado(SomaParcial(n)) || (n == 1 && !SomaParcial(1)->DataFormula.isEmpty())) parciais.push_back(n);
    for (int n = 1; n <= 3; ++n)
      if (CampoUsado(SomaGeral(n)) || (n == 1 && !SomaGeral(1)->DataFormula.isEmpty())) gerais.push_back(n);
  }
  const bool bandaParcial = std::any_of(parciais.begin(), parciais.end(), [](int n) { return n <= 3; });
  double somaParcial[5] = {};
  bool amarela = false;
  const bool sombrear = MestreEmCaixa && ImprimeAmarelo;
  const QString campoMestre = MasterDb->toolTip();
  // The detail read once: its rows by section, in their order.
  const bool lidoUmaVez = !DetalheSecao.isEmpty() && Detalhe && Detalhe->Active();
  std::unordered_map<QString, std::vector<int>> porSecao;
  if (lidoUmaVez) {
    const int secao = ColunaCampoRelatorio(*Detalhe, DetalheSecao);
    // A section field the detail lacks is the query's own error.
    if (secao < 0 && !Detalhe->IsEmpty()) Detalhe->FieldByName(DetalheSecao);
    for (Detalhe->First(); !Detalhe->Eof(); Detalhe->Next())
      porSecao[Detalhe->Fields(secao).AsString()].push_back(Detalhe->RecNo());
  }
  // The detail's columns, found again whenever the detail is opened again.
  std::vector<int> colunas;
  const auto acharColunas = [&] {
    colunas.clear();
    for (const QString& c : campos) colunas.push_back(c.isEmpty() ? -1 : ColunaCampoRelatorio(*Detalhe, c));
  };
  const auto linhaDetalhe = [&] {
    Linha l{Tipo::Detalhe, {}};
    l.Textos.reserve(colunas.size() + 1);
    for (size_t k = 0; k < colunas.size(); ++k)
      l.Textos.push_back(especiais[k]  ? textoCelula(*Detalhe, especiais[k])
                         : colunas[k] < 0 ? QString()
                                          : TextoCampoRelatorio(Detalhe->Fields(colunas[k])));
    if (MestreEmCaixa) {
      if (comMbx) l.Textos.push_back(TextoCampoRelatorio(*Detalhe, Mbx->DataField));
      if (comMemo) l.Memo = TextoCampoRelatorio(*Detalhe, MbDetalhada->DataField);
      if (sombrear) {
        l.Amarela = amarela;
        amarela = !amarela;
      }
      for (int n : parciais) somaParcial[n - 1] += ValorCelulaLista(*Detalhe, SomaParcial(n));
    }
    m_linhas.push_back(std::move(l));
  };
  if (lidoUmaVez) acharColunas();
  if (Mestre && Mestre->Active()) {
    for (Mestre->First(); !Mestre->Eof(); Mestre->Next()) {
      const int atual = Mestre->RecNo();
      if (AoMudarMestre && !lidoUmaVez) AoMudarMestre();
      Mestre->SetRecNo(atual);
      const QString chave = campoMestre.isEmpty() ? QString() : TextoCampoRelatorio(*Mestre, campoMestre);
      const size_t inicioSecao = m_linhas.size();
      if (MestreEmCaixa) {
        const QString complemento =
            CampoUsado(MasterComplemento) ? TextoCampoRelatorio(*Mestre, MasterComplemento->DataField) : QString();
        m_linhas.push_back({Tipo::Secao,
                            {MasterLabel->text(), chave,
                             RotuloUsado(MasterComplementoLabel) ? MasterComplementoLabel->text() : QString(),
                             complemento}});
        std::fill(std::begin(somaParcial), std::end(somaParcial), 0.0);
      } else {
        m_linhas.push_back({Tipo::Secao, {TextoSecao(chave)}});
      }
      double parcial = 0;
      if (lidoUmaVez) {
        const auto secao = porSecao.find(Mestre->FieldByName(MestreSecao).AsString());
        if (secao != porSecao.end()) {
          for (const int r : secao->second) {
            Detalhe->SetRecNo(r);
            linhaDetalhe();
            if (!CampoParcial.isEmpty())
              if (const auto f = Detalhe->FindField(CampoParcial); f && !f->IsNull()) parcial += f->AsFloat();
          }
          // Whole centavos, as the listing shows them.
          parcial = std::round(parcial * 100.0) / 100.0;
        }
      } else if (Detalhe && Detalhe->Active()) {
        acharColunas();
        for (Detalhe->First(); !Detalhe->Eof(); Detalhe->Next()) linhaDetalhe();
        if (!CampoParcial.isEmpty()) parcial = SomaCampoRelatorio(*Detalhe, CampoParcial);
      }
      // A master without rows prints its box alone: no captions, no partial sums.
      const bool comLinhas = m_linhas.size() > inicioSecao + 1;
      m_linhas[inicioSecao].ComLinhas = comLinhas;
      if (MestreEmCaixa && bandaParcial && comLinhas) {
        Linha l{Tipo::ParcialBanda, {}};
        for (int n : parciais)
          l.Textos.push_back(FormatarComMascara(std::round(somaParcial[n - 1] * 1e6) / 1e6,
                                                SomaParcial(n)->DisplayMask.isEmpty() ? QStringLiteral("#,##0.00")
                                                                                      : SomaParcial(n)->DisplayMask));
        m_linhas.push_back(std::move(l));
      }
      if (!CampoParcial.isEmpty())
        m_linhas.push_back({Tipo::Parcial, {RotuloParcial, TextoSomaSecoes(parcial, QStringLiteral("#,##0.00"))}});
    }
    for (const Soma& s : Somas) m_resumo.push_back(TextoSomaSecoes(ValorExpressao(s.Expressao), s.Mascara));
    // The grand sums, each over its own rows.
    for (int n : gerais) {
      TCelulaLista* c = SomaGeral(n);
      TConsulta* fonte = c->DataSource ? c->DataSource : Mestre;
      double total = 0;
      if (fonte->Active()) {
        const int atual = fonte->RecNo();
        for (fonte->First(); !fonte->Eof(); fonte->Next()) total += ValorCelulaLista(*fonte, c);
        fonte->SetRecNo(atual);
      }
      m_somasTotal.push_back(FormatarComMascara(std::round(total * 1e6) / 1e6, c->DisplayMask.isEmpty()
                                                                                  ? QStringLiteral("#,##0.00")
                                                                                  : c->DisplayMask));
    }
    Mestre->First();
    if (AoMudarMestre && !lidoUmaVez && !Mestre->Eof()) AoMudarMestre();
  }

  // The plain layout's columns: a column whose values must print whole
  // (amounts, dates, numbers) widens to its widest value, the widest column
  // of free text giving up the room; titles that do not fit their column
  // take a second line, and so does a section heading too long for the page.
  std::vector<double> larguras;
  int linhasTitulo = 1;
  if (!MestreEmCaixa) {
    QFont negrito = fonte;
    negrito.setBold(true);
    const QPaintDevice* dispositivo = pintor.device();
    const double largura = dispositivo->width() / m_escala - 2 * kMargemSecoes;
    for (const auto& [titulo, dado] : m_colunas)
      larguras.push_back(dado->toolTip().isEmpty() ? 0 : dado->maximumWidth() * kPontosSecoes);
    std::vector<QString> maisLongo(larguras.size());
    std::vector<bool> livre(larguras.size(), true);
    for (Linha& l : m_linhas) {
      if (l.Papel == Tipo::Secao && !l.Textos.empty())
        l.LinhasTexto = int(AjustarTextoCelula(l.Textos[0], negrito, QSizeF(largura, 2 * linha),
                                               TConteudoCelula::Texto, true, dispositivo)
                                .Linhas.size());
      if (l.Papel != Tipo::Detalhe) continue;
      for (size_t k = 0; k < l.Textos.size() && k < larguras.size(); ++k)
        if (ConteudoDoTexto(l.Textos[k]) == TConteudoCelula::Inteiro) {
          livre[k] = false;
          if (l.Textos[k].size() > maisLongo[k].size()) maisLongo[k] = l.Textos[k];
        }
    }
    for (size_t k = 0; k < larguras.size(); ++k) {
      if (larguras[k] <= 0) continue;
      // The widest value, and the title's longest word (a title wraps at
      // its blanks, never inside a word).
      double precisa = maisLongo[k].isEmpty() ? 0 : LarguraTextoCelula(maisLongo[k], fonte, dispositivo);
      for (const QString& palavra : m_colunas[k].first->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        precisa = std::max(precisa, LarguraTextoCelula(palavra, negrito, dispositivo));
      const double falta = std::ceil(precisa) + 7 - larguras[k];
      if (falta <= 0) continue;
      size_t doador = larguras.size();
      for (size_t j = 0; j < larguras.size(); ++j)
        if (livre[j] && larguras[j] > 0 && (doador == larguras.size() || larguras[j] > larguras[doador])) doador = j;
      if (doador == larguras.size() || doador == k || larguras[doador] - falta < larguras[doador] / 2) continue;
      larguras[doador] -= falta;
      larguras[k] += falta;
    }
    double total = 0;
    for (double w : larguras) total += w;
    const double fator = total > largura ? largura / total : 1.0;
    for (size_t k = 0; k < larguras.size(); ++k)
      if (larguras[k] > 0)
        linhasTitulo = std::max(linhasTitulo,
                                int(AjustarTextoCelula(m_colunas[k].first->text(), negrito,
                                                       QSizeF(larguras[k] * fator - 6, 2 * linha),
                                                       TConteudoCelula::Texto, true, dispositivo)
                                        .Linhas.size()));
  }
  const double corpo = MestreEmCaixa ? altura - kTopoCaixas - 1 * kMmSecoes - kRodapeCaixas - kCabecalhoCaixas
                                     : altura - 2 * kMargemSecoes - (kLogoSecoes + 6 + linha * linhasTitulo + 4);

  // Pages: a heading never ends a page alone, a section of its own page
  // starts one, and the summary goes where it fits.
  const double alturaDetalhe = comMemo ? 38 : comMbx ? 21 : 18;
  const auto alturaLinha = [&](size_t i) {
    const Linha& l = m_linhas[i];
    if (MestreEmCaixa) switch (l.Papel) {
        case Tipo::Secao: return l.ComLinhas ? 41.0 : 21.0;
        case Tipo::Detalhe: return alturaDetalhe;
        case Tipo::ParcialBanda: return 24.0;
        case Tipo::Parcial: return linha + 4;
      }
    return l.Papel == Tipo::Secao ? linha * l.LinhasTexto + 6 : l.Papel == Tipo::Parcial ? linha + 4 : linha;
  };
  m_paginas.emplace_back();
  double usado = 0;
  for (size_t i = 0; i < m_linhas.size(); ++i) {
    const Tipo t = m_linhas[i].Papel;
    double h = alturaLinha(i);
    const bool novaSecao = t == Tipo::Secao && SecaoPorPagina && !m_paginas.back().Linhas.empty();
    const double preciso =
        t == Tipo::Secao && i + 1 < m_linhas.size() ? h + alturaLinha(i + 1) : h;
    if (novaSecao || (!m_paginas.back().Linhas.empty() && usado + preciso > corpo)) {
      m_paginas.emplace_back();
      usado = 0;
    }
    m_paginas.back().Linhas.push_back(i);
    usado += h;
  }
  const bool comTotalizador = MestreEmCaixa && (!gerais.empty() || RotuloUsado(SomaLabel(1)) || !Totalizador->isHidden());
  const bool comRodape = MestreEmCaixa && !QrRodape->isHidden() && !QrMemo1.isEmpty();
  if (!m_resumo.empty() || comTotalizador || comRodape) {
    const double resumo = (m_resumo.empty() ? 0 : 8 + double(m_resumo.size()) * linha) + (comTotalizador ? 26 : 0) +
                          (comRodape ? linha * double(QrMemo1.size()) + 4 : 0);
    if (!m_paginas.back().Linhas.empty() && usado + resumo > corpo) m_paginas.emplace_back();
    m_paginas.back().Resumo = true;
  }
  for (const Pagina& p : m_paginas) {
    m_folhas.emplace_back();
    for (size_t i : p.Linhas)
      if (m_linhas[i].Papel != Tipo::Parcial && m_linhas[i].Papel != Tipo::ParcialBanda)
        m_folhas.back().push_back(int(i));
  }

  // What the pages show, kept apart from the report: a page is drawn from
  // it when first shown or printed, even after the report laid out again.
  auto d = std::make_shared<Desenho>();
  d->Tomar(m_escala, TamanhoFonte, Imagem, TituloPrincipal, TituloSecundario, TituloTerciario);
  for (size_t k = 0; k < m_colunas.size(); ++k) {
    const auto& [titulo, dado] = m_colunas[k];
    d->Colunas.push_back({titulo->text(), !dado->toolTip().isEmpty(),
                          k < larguras.size() ? larguras[k] : dado->maximumWidth() * kPontosSecoes,
                          dado->alignment() & Qt::AlignHorizontal_Mask});
  }
  d->LinhasTitulo = linhasTitulo;
  d->Linhas = std::move(m_linhas);
  m_linhas.clear();
  d->Paginas = m_paginas;
  d->Resumo = m_resumo;
  for (const Soma& soma : Somas) d->RotulosResumo.push_back(soma.Rotulo);
  d->ColunaParcial = ColunaParcial;
  if (MestreEmCaixa) {
    d->Caixas = true;
    d->TomarSistema();
    d->Largura = pintor.device()->width() / m_escala - 12 * kMmSecoes;
    d->AlturaFolha = altura;
    d->AlturaDetalhe = alturaDetalhe;
    // The cells packed from the left, one separator between two used ones,
    // shrunk together when they don't fit the page; the captions follow.
    std::vector<std::pair<const QLabel*, const TCelulaLista*>> usadas;
    for (size_t k = 0; k < m_colunas.size(); ++k)
      if (!campos[k].isEmpty() || especiais[k]) {
        usadas.emplace_back(m_colunas[k].first, m_colunas[k].second);
        d->TextoDaCelula.push_back(k);
      }
    if (comMbx) {
      usadas.emplace_back(Lbx, Mbx);
      d->TextoDaCelula.push_back(m_colunas.size());  // the extra column's text follows the columns'
    }
    const auto larguraDe = [](const QLabel* titulo, const QLabel* dado) {
      return dado->maximumWidth() < QWIDGETSIZE_MAX    ? double(dado->maximumWidth())
             : titulo->maximumWidth() < QWIDGETSIZE_MAX ? double(titulo->maximumWidth())
                                                        : 100.0;
    };
    double total = 0;
    for (const auto& [titulo, dado] : usadas) total += larguraDe(titulo, dado);
    const double livre = d->Largura - kSeparadorCaixas * std::max(0.0, double(usadas.size()) - 1);
    const double fator = total > livre && total > 0 ? std::max(0.05, livre / total) : 1.0;
    double x = 0;
    for (size_t k = 0; k < usadas.size(); ++k) {
      if (k > 0) {
        d->Separadores.push_back(x);
        x += kSeparadorCaixas;
      }
      const double w = larguraDe(usadas[k].first, usadas[k].second) * fator;
      d->Celulas.push_back({usadas[k].first->text(), x, w, usadas[k].second->alignment() & Qt::AlignHorizontal_Mask});
      x += w;
    }
    d->ComplementoDireita = MasterComplemento->Tag == 1;
    for (size_t k = 0; k < parciais.size(); ++k) {
      const TCelulaLista* c = SomaParcial(parciais[k]);
      d->Parciais.push_back({QString(), double(c->x()), double(c->width()), Qt::AlignRight});
    }
    for (int n = 1; n <= 4; ++n)
      if (const QLabel* l = SomaParcialLabel(n); l->text() != l->objectName() && !l->text().isEmpty())
        d->RotulosParciais.push_back({l->text(), double(l->x()), double(std::max(20, l->width())), Qt::AlignLeft});
    d->ComTotalizador = comTotalizador;
    for (int n = 1; n <= 3; ++n)
      if (const QLabel* l = SomaLabel(n); RotuloUsado(l))
        d->Totalizador.push_back({l->text(), double(l->x()), double(std::max(20, l->width())), Qt::AlignLeft});
    for (size_t k = 0; k < gerais.size(); ++k) {
      const TCelulaLista* c = SomaGeral(gerais[k]);
      d->Totalizador.push_back({m_somasTotal[k], double(c->x()), double(c->width()), Qt::AlignRight});
    }
    if (comRodape) d->Rodape = QrMemo1.join(QLatin1Char('\n'));
  }
  m_somasTotal.clear();
  m_desenho = std::move(d);
  // The pages are painted when first shown or printed: what they would not
  // fit is told now, each page's painting run on a page that keeps nothing.
  TFolhaConferencia conferencia(QSize(pintor.device()->width(), pintor.device()->height()));
  QPainter medida(&conferencia);
  const TEscritaCelulas conferir(medida, &NaoImpressos, false);
  for (size_t p = 0; p < m_desenho->Paginas.size(); ++p) pintarDesenho(*m_desenho, conferir, int(p));
  return int(m_paginas.size());
}

std::function<void(QPainter&)> TRelatorioSecoes::FolhaAdiada(int pagina) {
  if (!m_desenho) return {};
  return [d = m_desenho, pagina](QPainter& pintor) { pintarDesenho(*d, TEscritaCelulas(pintor), pagina); };
}

void TRelatorioSecoes::PintarFolha(QPainter& pintor, int pagina) {
  if (m_desenho) pintarDesenho(*m_desenho, TEscritaCelulas(pintor, &NaoImpressos), pagina);
}

void TRelatorioSecoes::pintarDesenho(const Desenho& d, const TEscritaCelulas& escrita, int pagina) {
  if (pagina < 0 || pagina >= int(d.Paginas.size())) return;
  if (d.Caixas) {
    pintarCaixas(d, escrita, pagina);
    return;
  }
  QPainter& pintor = escrita.Pintor();
  pintor.save();
  pintor.scale(d.Escala, d.Escala);
  const double largura = pintor.device()->width() / d.Escala - 2 * kMargemSecoes;
  QFont fonte = pintor.font();
  fonte.setPixelSize(d.TamanhoFonte);
  QFont negrito = fonte;
  negrito.setBold(true);
  const double linha = QFontMetricsF(fonte).height() + 2;
  double y = kMargemSecoes;

  // Heading: logo, the three titles centred, date and page.
  const QPixmap& logo = d.Logo;
  if (!logo.isNull())
    pintor.drawPixmap(QRectF(QPointF(kMargemSecoes, y),
                             QSizeF(logo.size()).scaled(QSizeF(120, kLogoSecoes), Qt::KeepAspectRatio)),
                      logo, QRectF(logo.rect()));
  const QRectF faixa(kMargemSecoes + 125, y, largura - 125 - 95, kLogoSecoes / 3);
  QFont principal = negrito;
  principal.setPixelSize(d.TamanhoFonte + 3);
  const QFont fontes[] = {principal, negrito, fonte};
  // Every text fitted to its cell (wrapped, shrunk, or a free text cut
  // visibly; amounts and numbers never cut).
  const auto escrever = [&escrita](const QFont& f, const QRectF& area, Qt::Alignment a, const QString& texto) {
    escrita(area, texto, f, a | Qt::AlignVCenter);
  };
  for (int i = 0; i < 3; ++i)
    escrever(fontes[i], faixa.translated(0, i * kLogoSecoes / 3), Qt::AlignHCenter, d.Titulos[i]);
  const double direita = kMargemSecoes + largura - 95;
  escrever(fonte, QRectF(direita, y, 95, linha), Qt::AlignRight, d.Emissao);
  escrever(fonte, QRectF(direita, y + linha, 95, linha), Qt::AlignRight,
           QStringLiteral("Página %1 de %2").arg(pagina + 1).arg(d.Paginas.size()));
  y += kLogoSecoes + 6;

  // Column titles, the widths shrunk together when they don't fit the page.
  struct Lugar {
    double x, w;
    Qt::Alignment a;
    bool visivel;
  };
  std::vector<Lugar> lugares;
  double total = 0;
  for (const Desenho::Coluna& c : d.Colunas)
    if (c.Visivel) total += c.Largura;
  const double fator = total > largura ? largura / total : 1.0;
  double x = kMargemSecoes;
  for (const Desenho::Coluna& c : d.Colunas) {
    const double w = c.Visivel ? c.Largura * fator : 0;
    if (c.Visivel) escrever(negrito, QRectF(x + 3, y, w - 6, linha * d.LinhasTitulo), c.Alinhamento, c.Titulo);
    lugares.push_back({x, w, c.Alinhamento, c.Visivel});
    x += w;
  }
  y += linha * d.LinhasTitulo + 2;
  pintor.drawLine(QPointF(kMargemSecoes, y), QPointF(kMargemSecoes + largura, y));
  y += 2;

  for (size_t i : d.Paginas[size_t(pagina)].Linhas) {
    const Linha& l = d.Linhas[i];
    switch (l.Papel) {
      case Tipo::ParcialBanda:  // the boxed layout's own
        break;
      case Tipo::Secao:
        escrever(negrito, QRectF(kMargemSecoes, y + 4, largura, linha * l.LinhasTexto), Qt::AlignLeft, l.Textos[0]);
        y += linha * l.LinhasTexto + 6;
        break;
      case Tipo::Detalhe:
        for (size_t c = 0; c < lugares.size() && c < l.Textos.size(); ++c) {
          const Lugar& lg = lugares[c];
          if (!lg.visivel || l.Textos[c].isEmpty()) continue;
          escrever(fonte, QRectF(lg.x + 3, y, lg.w - 6, linha), lg.a, l.Textos[c]);
        }
        y += linha;
        break;
      case Tipo::Parcial: {
        y += 2;
        // The caption ends where the sum's column begins.
        double fim = kMargemSecoes + largura;
        if (d.ColunaParcial >= 1 && d.ColunaParcial <= int(lugares.size())) {
          const Lugar& lg = lugares[size_t(d.ColunaParcial - 1)];
          escrever(negrito, QRectF(lg.x + 3, y, lg.w - 6, linha), Qt::AlignRight, l.Textos[1]);
          fim = std::max(kMargemSecoes + 40, lg.x);
        }
        escrever(negrito, QRectF(kMargemSecoes, y, fim - kMargemSecoes, linha), Qt::AlignLeft, l.Textos[0]);
        y += linha + 2;
        break;
      }
    }
  }
  if (d.Paginas[size_t(pagina)].Resumo) {
    y += 4;
    pintor.drawLine(QPointF(kMargemSecoes, y), QPointF(kMargemSecoes + largura, y));
    y += 4;
    for (size_t s = 0; s < d.RotulosResumo.size() && s < d.Resumo.size(); ++s) {
      escrever(negrito, QRectF(kMargemSecoes, y, 160, linha), Qt::AlignLeft, d.RotulosResumo[s]);
      escrever(negrito, QRectF(kMargemSecoes + 160, y, 110, linha), Qt::AlignRight, d.Resumo[s]);
      y += linha;
    }
  }
  pintor.restore();
}

QString TRelatorioSecoes::TextoSecao(const QString& chave) const {
  return (MasterLabel->text() + QLatin1Char(' ') + chave).trimmed();
}

void TRelatorioSecoes::pintarCaixas(const Desenho& d, const TEscritaCelulas& escrita, int pagina) {
  QPainter& pintor = escrita.Pintor();
  pintor.save();
  pintor.scale(d.Escala, d.Escala);
  pintor.translate(7 * kMmSecoes, kTopoCaixas);
  const double largura = d.Largura;
  QPen fina(Qt::black);
  fina.setWidthF(0.75);
  pintor.setPen(fina);
  PintarCabecalhoLista(pintor, d, largura, pagina, int(d.Paginas.size()), false, QRectF(10, 4, 87, 49), 59);
  const QFont rotulo = FonteLista(QStringLiteral("Arial"), 8, true);
  const QFont mestre = FonteLista(QStringLiteral("Arial"), 9);
  const QFont legenda = FonteLista(QStringLiteral("Arial"), 8);
  const QFont celula = FonteLista(QStringLiteral("MS Serif"), 7);
  const QFont soma = FonteLista(QStringLiteral("Arial"), 10, true);
  const auto escrever = [&escrita](const QFont& f, const QRectF& area, Qt::Alignment a, const QString& texto) {
    escrita(area, texto, f, a | Qt::AlignVCenter);
  };
  const auto separadores = [&](double topo, double altura) {
    for (double x : d.Separadores)
      pintor.drawLine(QPointF(x + kSeparadorCaixas / 2, topo), QPointF(x + kSeparadorCaixas / 2, topo + altura));
  };
  double y = kCabecalhoCaixas;
  for (size_t i : d.Paginas[size_t(pagina)].Linhas) {
    const Linha& l = d.Linhas[i];
    switch (l.Papel) {
      case Tipo::Secao: {
        pintor.drawRect(QRectF(0, y, largura, 22));
        escrever(rotulo, QRectF(3, y + 4, 96, 15), Qt::AlignLeft, l.Textos[0]);
        escrever(mestre, QRectF(102, y + 3, 359, 17), Qt::AlignLeft, l.Textos[1]);
        if (!l.Textos[2].isEmpty()) escrever(rotulo, QRectF(469, y + 4, 76, 15), Qt::AlignLeft, l.Textos[2]);
        if (!l.Textos[3].isEmpty())
          escrever(rotulo, QRectF(548, y + 2, std::min(155.0, largura - 548), 18),
                   d.ComplementoDireita ? Qt::AlignRight : Qt::AlignLeft, l.Textos[3]);
        if (l.ComLinhas) {
          for (const auto& c : d.Celulas)
            escrever(legenda, QRectF(c.X + 1, y + 23, std::max(1.0, c.Largura - 2), 17), Qt::AlignHCenter, c.Texto);
          separadores(y + 22, 18);
          y += 41;
        } else {
          y += 21;
        }
        break;
      }
      case Tipo::Detalhe: {
        const double h = d.AlturaDetalhe;
        if (l.Amarela) pintor.fillRect(QRectF(0, y, largura, h), QColor(255, 255, 223));
        for (size_t c = 0; c < d.Celulas.size(); ++c) {
          const auto& cel = d.Celulas[c];
          const size_t t = d.TextoDaCelula[c];
          if (t < l.Textos.size())
            escrever(celula, QRectF(cel.X + 2, y + 2, std::max(1.0, cel.Largura - 4), 13), cel.Alinhamento, l.Textos[t]);
        }
        separadores(y, l.Memo.isEmpty() ? h : h - 13);
        if (!l.Memo.isEmpty()) escrever(celula, QRectF(0, y + h - 13, largura, 12), Qt::AlignLeft, l.Memo);
        y += h;
        break;
      }
      case Tipo::ParcialBanda:
        for (const auto& r : d.RotulosParciais)
          escrever(soma, QRectF(r.X, y + 4, std::max(r.Largura, largura - r.X), 16), Qt::AlignLeft, r.Texto);
        for (size_t k = 0; k < d.Parciais.size() && k < l.Textos.size(); ++k)
          escrever(soma, QRectF(d.Parciais[k].X, y + 4, d.Parciais[k].Largura, 16), Qt::AlignRight, l.Textos[k]);
        y += 24;
        break;
      case Tipo::Parcial: {
        escrever(rotulo, QRectF(0, y + 2, largura, 14), Qt::AlignLeft, l.Textos[0]);
        // Under the column it sums.
        for (size_t k = 0; k < d.Celulas.size(); ++k)
          if (int(d.TextoDaCelula[k]) == d.ColunaParcial - 1) {
            const auto& c = d.Celulas[k];
            escrever(rotulo, QRectF(c.X + 2, y + 2, c.Largura - 4, 14), Qt::AlignRight, l.Textos[1]);
          }
        y += 18;
        break;
      }
    }
  }
  if (d.Paginas[size_t(pagina)].Resumo) {
    for (size_t s = 0; s < d.RotulosResumo.size() && s < d.Resumo.size(); ++s) {
      escrever(rotulo, QRectF(0, y + 4, 160, 14), Qt::AlignLeft, d.RotulosResumo[s]);
      escrever(rotulo, QRectF(160, y + 4, 110, 14), Qt::AlignRight, d.Resumo[s]);
      y += 16;
    }
    if (d.ComTotalizador) {
      for (const auto& c : d.Totalizador)
        escrever(soma, QRectF(c.X, y + 5, c.Alinhamento & Qt::AlignRight ? c.Largura : std::max(c.Largura, largura - c.X), 16),
                 c.Alinhamento, c.Texto);
      y += 26;
    }
    if (!d.Rodape.isEmpty())
      escrita(QRectF(0, y + 2, largura,
                           std::max(1.0, d.AlturaFolha - kTopoCaixas - kMmSecoes - kRodapeCaixas - y - 2)),
                    d.Rodape,
                    FonteLista(QStringLiteral("Arial"), 9), Qt::AlignLeft | Qt::AlignTop);
  }
  pintor.setFont(FonteLista(QStringLiteral("Arial"), 7));
  pintor.drawText(QRectF(0, d.AlturaFolha - kTopoCaixas - 1 * kMmSecoes - kRodapeCaixas, largura, kRodapeCaixas),
                  Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Varnel"));
  pintor.restore();
}
