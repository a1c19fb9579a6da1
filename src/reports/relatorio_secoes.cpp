/*
 * Lays out and paints a report of sections: a master row as heading, its detail rows below,
 * partial sums and a closing summary. Layout walks the queries once, turns them into lines of
 * ready text, splits these into pages by height and stores the result with all measures in a
 * snapshot. Painting reads that snapshot and no query, in a plain or a boxed style, so a page can
 * be drawn long after the layout. The heights used to split pages and the steps the painters move
 * down by belong together: change one and the other must follow.
 */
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
// These measures are used twice, for the room of a page in PrepararPaginas and for the positions
// in pintarCaixas, so both move together when one changes.
constexpr double kTopoCaixas = 5 * kMmSecoes;
constexpr double kCabecalhoCaixas = 79;
constexpr double kRodapeCaixas = 12;
constexpr double kSeparadorCaixas = 5;
// A summary line of the plain layout.
constexpr double kLinhaResumo = 16;

// The object name is more than a tag: limparBandas writes it as the caption's text, and a caption
// still equal to its name counts as not set. The parent widget owns the label.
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
// Drops what the cell is bound to but keeps its place, width and alignment. The query behind
// DataSource is only forgotten, not closed.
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
  // The hint wins over `DataField`, and a formula counts only when neither names a field.
  const QString campo = !c->toolTip().isEmpty() ? c->toolTip() : CampoUsado(c) ? c->DataField : QString();
  if (campo.isEmpty()) return c->DataFormula.isEmpty() ? QString() : FormatarComMascara(ValorCelulaLista(dados, c), c->DisplayMask);
  const auto f = dados.FindField(campo);
  // A field the query does not have prints as an empty cell.
  if (!f) return {};
  // The mask applies to numbers with a value; a null or a text falls through to the ordinary field
  // text.
  if (!c->DisplayMask.isEmpty() && f->Info() && f->Info()->Numerico && !f->IsNull())
    return FormatarComMascara(f->AsFloat(), c->DisplayMask);
  return TextoCampoRelatorio(*f);
}
// The boxed layout's test for a used column; the plain layout looks at the hint alone.
bool celulaUsada(const TCelulaLista* c) {
  return !c->toolTip().isEmpty() || CampoUsado(c) || !c->DataFormula.isEmpty();
}
}  // namespace

// The mask is only tested for being empty, its pattern is not read: with any mask 1234.5 prints as
// "1.234,50", without one the number shows up to 12 significant digits.
QString TextoSomaSecoes(double valor, const QString& mascara) {
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  return mascara.isEmpty() ? br.toString(valor, 'g', 12) : br.toString(valor, 'f', 2);
}

// Creates the captions and cells as child widgets, which Qt deletes with the report. They serve as
// holders of text, field, place and width; the pages are painted from the snapshot, not from these
// widgets.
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
  // There are five partial sums with four captions and three grand sums with three. They must
  // exist before limparBandas, which gives each its place.
  for (int n = 1; n <= 5; ++n)
    m_somasParciais[n - 1] = celulaSecoes(TotalizadorParcial, QStringLiteral("SomaParcial%1").arg(n));
  for (int n = 1; n <= 4; ++n)
    m_rotulosParciais[n - 1] = rotuloSecoes(TotalizadorParcial, QStringLiteral("SomaParcialLabel%1").arg(n));
  for (int n = 1; n <= 3; ++n) {
    m_somasGerais[n - 1] = celulaSecoes(Totalizador, QStringLiteral("Soma%1").arg(n));
    m_rotulosGerais[n - 1] = rotuloSecoes(Totalizador, QStringLiteral("SomaLabel%1").arg(n));
  }
  limparBandas();
  // Puts the master on a given record, or on the first one for 0 or less; does nothing without an
  // open master. The detail is not moved here.
  PosicionarDados = [this](int registro) {
    if (!Mestre || !Mestre->Active()) return;
    if (registro > 0)
      Mestre->SetRecNo(registro);
    else
      Mestre->First();
  };
  hide();
}

// Columns count from 1 and are made on demand: Lb(3) on an empty report creates the captions and
// cells of columns 1, 2 and 3. n must be at least 1.
QLabel* TRelatorioSecoes::Lb(int n) {
  while (int(m_colunas.size()) < n) {
    // Two digits, so the first pair is named "Lb01" and "Db01".
    const QString numero = QStringLiteral("%1").arg(m_colunas.size() + 1, 2, 10, QLatin1Char('0'));
    m_colunas.emplace_back(rotuloSecoes(this, QStringLiteral("Lb") + numero),
                           celulaSecoes(this, QStringLiteral("Db") + numero));
    m_colunas.back().first->setGeometry(0, 22, 41, 17);
    // Grows in step with m_colunas, as both are read with the same index.
    m_posicionada.push_back(false);
  }
  return m_colunas[size_t(n - 1)].first;
}

// A number out of range gives the nearest sum or caption instead of failing: SomaParcial(9) is the
// fifth.
TCelulaLista* TRelatorioSecoes::SomaParcial(int n) { return m_somasParciais[std::clamp(n, 1, 5) - 1]; }
QLabel* TRelatorioSecoes::SomaParcialLabel(int n) { return m_rotulosParciais[std::clamp(n, 1, 4) - 1]; }
TCelulaLista* TRelatorioSecoes::SomaGeral(int n) { return m_somasGerais[std::clamp(n, 1, 3) - 1]; }
QLabel* TRelatorioSecoes::SomaLabel(int n) { return m_rotulosGerais[std::clamp(n, 1, 3) - 1]; }

// Brings the bands back to their starting state, for the constructor and for Limpar. Captions take
// their object name as text, the sign that nobody has set them, and the three bands are hidden,
// which layout reads as not wanted.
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
  // Left edges by number, not from left to right: sum 3 stands first at 42, then sum 2 at 314 and
  // sum 1 at 460.
  const int parciais[] = {460, 314, 42, 650, 694}, rotulosParciais[] = {358, 186, 44, 514};
  for (int n = 1; n <= 5; ++n) {
    limparCelula(SomaParcial(n));
    SomaParcial(n)->setGeometry(parciais[n - 1], 4, n == 5 ? 50 : 90, 16);
  }
  for (int n = 1; n <= 4; ++n) {
    SomaParcialLabel(n)->setText(SomaParcialLabel(n)->objectName());
    SomaParcialLabel(n)->setGeometry(rotulosParciais[n - 1], 4, 100, 16);
  }
  // Here too sum 1 is the rightmost: 698, after sum 2 at 190 and sum 3 at 392.
  const int gerais[] = {698, 190, 392}, rotulosGerais[] = {548, 54, 254};
  for (int n = 1; n <= 3; ++n) {
    limparCelula(SomaGeral(n));
    SomaGeral(n)->setGeometry(gerais[n - 1], 4, n == 1 ? 50 : 60, 16);
    SomaLabel(n)->setText(SomaLabel(n)->objectName());
    SomaLabel(n)->setGeometry(rotulosGerais[n - 1], 4, 130, 16);
  }
}

TCelulaLista* TRelatorioSecoes::Db(int n) {
  // Called for its effect: it creates the pair when the column does not exist yet.
  Lb(n);
  return m_colunas[size_t(n - 1)].second;
}

// A column without a place of its own: in the plain layout it follows the column before it,
// whatever x the caption still has.
void TRelatorioSecoes::DefinirColuna(int n, const QString& titulo, int largura, const QString& campo,
                                     Qt::Alignment alinhamento) {
  Lb(n)->setText(titulo);
  Lb(n)->setGeometry(Lb(n)->x(), 22, largura, 17);
  // Fixing the width lowers the widget's maximum width, and that is how layout tells a column with
  // a given width from one without.
  Db(n)->setFixedWidth(largura);
  Db(n)->setToolTip(campo);
  Db(n)->setAlignment(alinhamento);
  m_posicionada[size_t(n - 1)] = false;
}

void TRelatorioSecoes::DefinirColuna(int n, const QString& titulo, int esquerda, int largura, const QString& campo,
                                     Qt::Alignment alinhamento) {
  // The call marks the column as not positioned, so the mark is set again after it.
  DefinirColuna(n, titulo, largura, campo, alinhamento);
  Lb(n)->move(esquerda, 22);
  m_posicionada[size_t(n - 1)] = true;
}

// Empties the columns without removing them, so pointers got from Lb and Db stay valid and the old
// widths remain until set again. The queries are only forgotten. The last snapshot stays too, and
// with it the pages already laid out.
void TRelatorioSecoes::Limpar() {
  for (auto& [titulo, dado] : m_colunas) {
    titulo->clear();
    limparCelula(dado);
  }
  std::fill(m_posicionada.begin(), m_posicionada.end(), false);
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

// Adds up the SUM(field) terms of the expression over the master, each with the sign before it.
// "SUM(t.Valor) - SUM(Desconto)" with sums of 100.50 and 20.25 gives 80.25. The table prefix is
// dropped, and text that is not such a term is skipped, so an expression without any gives 0.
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
  // Rounded to centavos, which removes the residue of adding doubles.
  return std::round(total * 100.0) / 100.0;
}

// All that painting needs, copied from the report. It is shared by pointer, so pages waiting to be
// drawn keep their own snapshot when a later layout makes a new one.
struct TRelatorioSecoes::Desenho : TCabecalhoLista {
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
  // Needed because unused columns get no cell but keep an empty text in each row: with columns 1
  // and 3 used, this holds 0 and 2.
  std::vector<size_t> TextoDaCelula;  // which of a row's texts each cell prints
  bool ComplementoDireita = false, ComTotalizador = false;
  QString Rodape;
  // The plain layout: the page's measures, the master pairs' places and
  // the section sum's column.
  Medidas Folha;
  std::vector<ParMestre> Pares;
  // The left edge of -1 means no column: it fails the room test in pintarDesenho, and the sum goes
  // to the right end.
  Celula LugarParcial{QString(), -1, 0, Qt::AlignRight};
};

// Runs in a fixed order: collect the lines, compute the sums, place the columns, split into pages,
// fill the snapshot, then paint each page once as a check. The result is the number of pages, at
// least 1 even without data. At 600 dots per inch the scale is 6.25.
int TRelatorioSecoes::PrepararPaginas(QPainter& pintor) {
  // The boxed layout measures in report pixels (96 per inch), the other in points.
  m_escala = std::max(0.01, pintor.device()->logicalDpiX() / 96.0);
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
    // campos and especiais are filled side by side, one entry per column. The plain layout takes a
    // column as used only when its cell has a hint.
    const bool usada = !MestreEmCaixa ? !dado->toolTip().isEmpty() : celulaUsada(dado);
    campos.push_back(!usada                         ? QString()
                     : !dado->toolTip().isEmpty() ? dado->toolTip()
                     : CampoUsado(dado)           ? dado->DataField
                                                  : QString());
    // Set for the cells that need textoCelula because of a mask or a formula; the others are read
    // straight by column index.
    especiais.push_back(usada && ((!dado->DataFormula.isEmpty() && campos.back().isEmpty()) || !dado->DisplayMask.isEmpty())
                            ? dado
                            : nullptr);
  }
  const bool comMbx = MestreEmCaixa && CampoUsado(Mbx);
  const bool comMemo = MestreEmCaixa && CampoUsado(MbDetalhada);
  // The partial and grand sums of the boxed layout.
  std::vector<int> parciais, gerais;
  if (MestreEmCaixa) {
    // Sum 1 may come from a formula; the others count only with a field.
    for (int n = 1; n <= 5; ++n)
      if (CampoUsado(SomaParcial(n)) || (n == 1 && !SomaParcial(1)->DataFormula.isEmpty())) parciais.push_back(n);
    for (int n = 1; n <= 3; ++n)
      if (CampoUsado(SomaGeral(n)) || (n == 1 && !SomaGeral(1)->DataFormula.isEmpty())) gerais.push_back(n);
  }
  // One of the first three sums has to be in use for the partial band to print; sums 4 and 5 alone
  // do not open it.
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
    // Keeps record numbers, not texts: the rows are visited again by number when their section
    // comes.
    for (Detalhe->First(); !Detalhe->Eof(); Detalhe->Next())
      porSecao[Detalhe->Fields(secao).AsString()].push_back(Detalhe->RecNo());
  }
  // The detail's columns, found again whenever the detail is opened again.
  std::vector<int> colunas;
  const auto acharColunas = [&] {
    colunas.clear();
    // -1 marks a column without a field, which prints as empty text.
    for (const QString& c : campos) colunas.push_back(c.isEmpty() ? -1 : ColunaCampoRelatorio(*Detalhe, c));
  };
  // Adds the row the detail stands on. The texts follow the column numbers, unused ones included,
  // because cells find their text by that index.
  const auto linhaDetalhe = [&] {
    Linha l{Tipo::Detalhe, {}};
    l.Textos.reserve(colunas.size() + 1);
    for (size_t k = 0; k < colunas.size(); ++k)
      l.Textos.push_back(especiais[k]  ? textoCelula(*Detalhe, especiais[k])
                         : colunas[k] < 0 ? QString()
                                          : TextoCampoRelatorio(Detalhe->Fields(colunas[k])));
    if (MestreEmCaixa) {
      // Goes after the columns' texts, at index m_colunas.size(), where the snapshot's extra cell
      // looks for it.
      if (comMbx) l.Textos.push_back(TextoCampoRelatorio(*Detalhe, Mbx->DataField));
      if (comMemo) l.Memo = TextoCampoRelatorio(*Detalhe, MbDetalhada->DataField);
      if (sombrear) {
        // Shading alternates from row to row and is not restarted per section: the first row of
        // the report is plain, the second shaded.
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
      // The handler may leave the master elsewhere, so its record is set again before the key is
      // read and the loop moves on.
      const int atual = Mestre->RecNo();
      if (AoMudarMestre && !lidoUmaVez) AoMudarMestre();
      Mestre->SetRecNo(atual);
      const QString chave = campoMestre.isEmpty() ? QString() : TextoCampoRelatorio(*Mestre, campoMestre);
      // An index and not a reference, as m_linhas grows and may move its elements before the
      // heading is completed below.
      const size_t inicioSecao = m_linhas.size();
      if (MestreEmCaixa) {
        const QString complemento =
            CampoUsado(MasterComplemento) ? TextoCampoRelatorio(*Mestre, MasterComplemento->DataField) : QString();
        // Four texts in a fixed order (caption, key, complement caption, complement), which
        // pintarCaixas reads by position. A text that is not used stays empty to keep the others
        // in place.
        m_linhas.push_back({Tipo::Secao,
                            {MasterLabel->text(), chave,
                             RotuloUsado(MasterComplementoLabel) ? MasterComplementoLabel->text() : QString(),
                             complemento}});
        // The boxed partial sums start again at each master.
        std::fill(std::begin(somaParcial), std::end(somaParcial), 0.0);
      } else {
        std::vector<QString> textos;
        // Flattened so that pair p has its caption at 2p and its value at 2p + 1, as pintarDesenho
        // expects.
        for (const ParMestre& par : ParesMestre(chave)) {
          textos.push_back(par.Rotulo);
          textos.push_back(par.Texto);
        }
        m_linhas.push_back({Tipo::Secao, std::move(textos)});
      }
      double parcial = 0;
      if (lidoUmaVez) {
        // Sections are matched by the text of the two key fields. A master whose key is not found
        // simply gets no rows.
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
        // The detail may have been opened again for this master, so its column positions are
        // looked up anew.
        acharColunas();
        for (Detalhe->First(); !Detalhe->Eof(); Detalhe->Next()) linhaDetalhe();
        if (!CampoParcial.isEmpty()) parcial = SomaCampoRelatorio(*Detalhe, CampoParcial);
      }
      // A master without rows prints its box alone: no captions, no partial sums.
      const bool comLinhas = m_linhas.size() > inicioSecao + 1;
      // The heading was added before its rows were known, so the mark is set now; it decides
      // whether the heading is 41 or 21 high.
      m_linhas[inicioSecao].ComLinhas = comLinhas;
      if (MestreEmCaixa && bandaParcial && comLinhas) {
        // Rounding to six decimals removes the residue of adding doubles before the mask is
        // applied. The texts follow the order of `parciais`, the same as the places in the
        // snapshot.
        Linha l{Tipo::ParcialBanda, {}};
        for (int n : parciais)
          l.Textos.push_back(FormatarComMascara(std::round(somaParcial[n - 1] * 1e6) / 1e6,
                                                SomaParcial(n)->DisplayMask.isEmpty() ? QStringLiteral("#,##0.00")
                                                                                      : SomaParcial(n)->DisplayMask));
        m_linhas.push_back(std::move(l));
      }
      // Printed whenever a partial field is set, also for a section without rows, which then shows
      // 0,00.
      if (!CampoParcial.isEmpty())
        m_linhas.push_back({Tipo::Parcial, {RotuloParcial, TextoSomaSecoes(parcial, QStringLiteral("#,##0.00"))}});
    }
    for (const Soma& s : Somas) m_resumo.push_back(TextoSomaSecoes(ValorExpressao(s.Expressao), s.Mascara));
    // The grand sums, each over its own rows.
    for (int n : gerais) {
      // A grand sum may run over a query of its own; without one it runs over the master. A closed
      // query counts as 0.
      TCelulaLista* c = SomaGeral(n);
      TConsulta* fonte = c->DataSource ? c->DataSource : Mestre;
      double total = 0;
      if (fonte->Active()) {
        // The record is restored, as that query may be in use elsewhere.
        const int atual = fonte->RecNo();
        for (fonte->First(); !fonte->Eof(); fonte->Next()) total += ValorCelulaLista(*fonte, c);
        fonte->SetRecNo(atual);
      }
      m_somasTotal.push_back(FormatarComMascara(std::round(total * 1e6) / 1e6, c->DisplayMask.isEmpty()
                                                                                  ? QStringLiteral("#,##0.00")
                                                                                  : c->DisplayMask));
    }
    // Leaves the queries on the first section again, with the handler called for it as in the loop
    // above.
    Mestre->First();
    if (AoMudarMestre && !lidoUmaVez && !Mestre->Eof()) AoMudarMestre();
  }

  // The plain layout's columns at their captions' places: a caption given
  // only a width follows the one before it. A value that must print whole
  // and does not fit its column even at the legible minimum is told.
  struct Lugar {
    double X, Largura;
  };
  std::vector<Lugar> lugares;
  std::vector<double> separadores;
  if (!MestreEmCaixa) {
    NaoImpressos.clear();
    Lb(2);  // the first separator stands before the second caption, used or not
    for (size_t k = 0; k < m_colunas.size(); ++k) {
      const auto& [titulo, dado] = m_colunas[k];
      // A positioned column takes its caption's width; the others take the cell's fixed width, or
      // the caption's when the cell has none.
      const double w = m_posicionada[k] || dado->maximumWidth() >= QWIDGETSIZE_MAX ? double(titulo->width())
                                                                                   : double(dado->maximumWidth());
      // The first column starts at 4 and each follower 5 after the one before it: a first column
      // 60 wide puts the second at 69.
      const double x = m_posicionada[k] ? double(titulo->x())
                       : k == 0         ? 4.0
                                        : lugares[k - 1].X + lugares[k - 1].Largura + 5;
      lugares.push_back({x, w});
    }
    for (size_t k = 1; k < m_colunas.size(); ++k)
      if (k == 1 || !campos[k].isEmpty()) separadores.push_back(lugares[k].X - 5);
    // Only the longest text that must print whole is kept per column, so one measurement per
    // column replaces one per row. Longest is counted in characters.
    std::vector<QString> maisLongo(m_colunas.size());
    for (const Linha& l : m_linhas)
      if (l.Papel == Tipo::Detalhe)
        for (size_t k = 0; k < l.Textos.size() && k < maisLongo.size(); ++k)
          if (l.Textos[k].size() > maisLongo[k].size() && ConteudoDoTexto(l.Textos[k]) == TConteudoCelula::Inteiro)
            maisLongo[k] = l.Textos[k];
    // The same font and the same margins as the detail cells in pintarDesenho; if they differ, the
    // check speaks of another cell than the one printed.
    const QFont celula = FonteLista(QStringLiteral("Arial"), 7);
    for (size_t k = 0; k < maisLongo.size(); ++k)
      if (!maisLongo[k].isEmpty() &&
          !AjustarTextoCelula(maisLongo[k], celula, QSizeF(std::max(1.0, lugares[k].Largura - 2), Folha.Detalhe - 2),
                              TConteudoCelula::Inteiro, false, pintor.device())
               .Cabe)
        NaoImpressos << maisLongo[k];
  }
  // The height left for lines once margins and header are taken off. A boxed sheet 1123 pixels
  // high leaves 1123 - 18.9 - 3.8 - 12 - 79, about 1009.
  const double corpo = MestreEmCaixa ? altura - kTopoCaixas - 1 * kMmSecoes - kRodapeCaixas - kCabecalhoCaixas
                                     : altura - (Folha.Topo + Folha.Base) * kMmSecoes - Folha.Cabecalho;

  // Pages: a heading never ends a page alone, a section of its own page
  // starts one, and the summary goes where it fits.
  const double alturaDetalhe = comMemo ? 38 : comMbx ? 21 : 18;
  // The height a line takes when pages are split. A section's 41 or 21 and the partial band's 24
  // are the steps pintarCaixas moves down by. Detail rows share one height, so with the memo in
  // use a row whose memo is empty takes 38 as well.
  const auto alturaLinha = [&](size_t i) {
    const Linha& l = m_linhas[i];
    if (MestreEmCaixa) switch (l.Papel) {
        case Tipo::Secao: return l.ComLinhas ? 41.0 : 21.0;
        case Tipo::Detalhe: return alturaDetalhe;
        case Tipo::ParcialBanda: return 24.0;
        case Tipo::Parcial: return linha + 4;
      }
    return double(l.Papel == Tipo::Secao     ? Folha.Mestre
                  : l.Papel == Tipo::Parcial ? Folha.Parcial
                                             : Folha.Detalhe);
  };
  // The first page is there before any line, so an empty report still has a page.
  m_paginas.emplace_back();
  double usado = 0;
  for (size_t i = 0; i < m_linhas.size(); ++i) {
    const Tipo t = m_linhas[i].Papel;
    double h = alturaLinha(i);
    // The first section does not ask for a new page while the current one is empty, which would
    // leave a blank sheet in front.
    const bool novaSecao = t == Tipo::Secao && SecaoPorPagina && !m_paginas.back().Linhas.empty();
    // A heading asks for room for itself and the line after it: 41 + 18 = 59 for a boxed section
    // with plain rows. With 50 left it moves to the next page. Only its own height is then added
    // to `usado`.
    const double preciso =
        t == Tipo::Secao && i + 1 < m_linhas.size() ? h + alturaLinha(i + 1) : h;
    // An empty page takes the line whatever its height, so a line taller than the page does not
    // open page after page.
    if (novaSecao || (!m_paginas.back().Linhas.empty() && usado + preciso > corpo)) {
      m_paginas.emplace_back();
      usado = 0;
    }
    m_paginas.back().Linhas.push_back(i);
    usado += h;
  }
  // The totals band prints with a grand sum, with a first caption set, or when the band was shown
  // on purpose. isHidden is asked because it tells the band's own state; the report widget itself
  // is hidden, so visibility would say nothing.
  const bool comTotalizador = MestreEmCaixa && (!gerais.empty() || RotuloUsado(SomaLabel(1)) || !Totalizador->isHidden());
  const bool comRodape = MestreEmCaixa && !QrRodape->isHidden() && !QrMemo1.isEmpty();
  if (!m_resumo.empty() || comTotalizador || comRodape) {
    // Three sums need 8 + 3 x 16 = 56, the totals band 26 more, and the footer text its lines plus
    // 4.
    const double resumo = (m_resumo.empty() ? 0 : 8 + double(m_resumo.size()) * kLinhaResumo) + (comTotalizador ? 26 : 0) +
                          (comRodape ? linha * double(QrMemo1.size()) + 4 : 0);
    // The summary stays in one piece: if it does not fit below the last line, it gets a page of
    // its own.
    if (!m_paginas.back().Linhas.empty() && usado + resumo > corpo) m_paginas.emplace_back();
    m_paginas.back().Resumo = true;
  }
  // The line numbers of headings and detail rows per page; the partial lines are left out.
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
  if (!MestreEmCaixa) {
    // The plain layout: the captions and cells at their places, the
    // separators, the master pairs' places and the page's measures.
    d->TomarSistema();
    // A copy, so that later changes to the measures do not reach pages already laid out.
    d->Folha = Folha;
    d->Largura = pintor.device()->width() / m_escala - (Folha.Esquerda + Folha.Direita) * kMmSecoes;
    d->AlturaFolha = altura;
    for (size_t k = 0; k < m_colunas.size(); ++k)
      if (!campos[k].isEmpty() || especiais[k]) {
        // Only used columns become cells, and each keeps the number of its column to find its text
        // in the row.
        d->Celulas.push_back({m_colunas[k].first->text(), lugares[k].X, lugares[k].Largura,
                              m_colunas[k].second->alignment() & Qt::AlignHorizontal_Mask});
        d->TextoDaCelula.push_back(k);
      }
    d->Separadores = separadores;
    // Asked with an empty key because just the places matter here; the texts are already in the
    // lines.
    d->Pares = ParesMestre(QString());
    // ColunaParcial counts from 1; 0 or a number past the last column keeps the place that stands
    // for no column.
    if (ColunaParcial >= 1 && size_t(ColunaParcial) <= lugares.size())
      d->LugarParcial = {QString(), lugares[size_t(ColunaParcial - 1)].X, lugares[size_t(ColunaParcial - 1)].Largura,
                         Qt::AlignRight};
  }
  // The lines are moved, so nothing after this may read m_linhas. The pages are copied, since
  // their count is still returned at the end.
  d->Linhas = std::move(m_linhas);
  m_linhas.clear();
  d->Paginas = m_paginas;
  d->Resumo = m_resumo;
  for (const Soma& soma : Somas) d->RotulosResumo.push_back(soma.Rotulo);
  d->ColunaParcial = ColunaParcial;
  if (MestreEmCaixa) {
    d->Caixas = true;
    d->TomarSistema();
    // 12 mm of margins: the painting starts 7 mm from the left, which leaves 5 mm on the right.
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
    // A cell's own fixed width comes first, then its caption's, and 100 when neither was fixed.
    const auto larguraDe = [](const QLabel* titulo, const QLabel* dado) {
      return dado->maximumWidth() < QWIDGETSIZE_MAX    ? double(dado->maximumWidth())
             : titulo->maximumWidth() < QWIDGETSIZE_MAX ? double(titulo->maximumWidth())
                                                        : 100.0;
    };
    double total = 0;
    for (const auto& [titulo, dado] : usadas) total += larguraDe(titulo, dado);
    // Cells of 400, 300 and 300 on a width of 710 have 710 - 2 x 5 = 700 to share. The factor is
    // 0.7 and they become 280, 210 and 210. Cells that fit are not widened, and the lower limit of
    // 0.05 keeps the widths positive when the separators use up the page.
    const double livre = d->Largura - kSeparadorCaixas * std::max(0.0, double(usadas.size()) - 1);
    const double fator = total > livre && total > 0 ? std::max(0.05, livre / total) : 1.0;
    double x = 0;
    for (size_t k = 0; k < usadas.size(); ++k) {
      if (k > 0) {
        // Stores the left edge of the gap; the rule is drawn in its middle.
        d->Separadores.push_back(x);
        x += kSeparadorCaixas;
      }
      const double w = larguraDe(usadas[k].first, usadas[k].second) * fator;
      d->Celulas.push_back({usadas[k].first->text(), x, w, usadas[k].second->alignment() & Qt::AlignHorizontal_Mask});
      x += w;
    }
    // A Tag of 1 on the complement cell asks for right alignment.
    d->ComplementoDireita = MasterComplemento->Tag == 1;
    for (size_t k = 0; k < parciais.size(); ++k) {
      // The sums keep the places of their widgets and do not follow the shrinking of the columns
      // above.
      const TCelulaLista* c = SomaParcial(parciais[k]);
      d->Parciais.push_back({QString(), double(c->x()), double(c->width()), Qt::AlignRight});
    }
    // A caption still bearing its object name was not set since limparBandas and is left out.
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
  // These texts are appended during layout, so they are emptied for the next one.
  m_somasTotal.clear();
  // Pages handed out earlier hold the previous snapshot and are not changed by this.
  m_desenho = std::move(d);
  // The pages are painted when first shown or printed: what they would not
  // fit is told now, each page's painting run on a page that keeps nothing.
  TFolhaConferencia conferencia(QSize(pintor.device()->width(), pintor.device()->height()));
  QPainter medida(&conferencia);
  const TEscritaCelulas conferir(medida, &NaoImpressos, false);
  // The check runs the same painting code as the real pages, so a text is judged with the same
  // font and area it will be printed in. It needs m_desenho, set just above.
  for (size_t p = 0; p < m_desenho->Paginas.size(); ++p) pintarDesenho(*m_desenho, conferir, int(p));
  return int(m_paginas.size());
}

// The function returned holds the snapshot and not the report, so it may be called after a new
// layout or after the report is gone. Before the first layout it is empty, and the caller has to
// test it. Texts that do not fit are not collected here, as layout has done that.
std::function<void(QPainter&)> TRelatorioSecoes::FolhaAdiada(int pagina) {
  if (!m_desenho) return {};
  return [d = m_desenho, pagina](QPainter& pintor) { pintarDesenho(*d, TEscritaCelulas(pintor), pagina); };
}

// Paints at once from the latest snapshot and passes on the list of texts that do not fit; does
// nothing before the first layout.
void TRelatorioSecoes::PintarFolha(QPainter& pintor, int pagina) {
  if (m_desenho) pintarDesenho(*m_desenho, TEscritaCelulas(pintor, &NaoImpressos), pagina);
}

// Works from the snapshot alone and shares no state with the report. A page number out of range
// paints nothing.
void TRelatorioSecoes::pintarDesenho(const Desenho& d, const TEscritaCelulas& escrita, int pagina) {
  if (pagina < 0 || pagina >= int(d.Paginas.size())) return;
  if (d.Caixas) {
    pintarCaixas(d, escrita, pagina);
    return;
  }
  QPainter& pintor = escrita.Pintor();
  pintor.save();
  // Scaling comes before the shift, so the margins and all that follows are in report pixels.
  pintor.scale(d.Escala, d.Escala);
  pintor.translate(d.Folha.Esquerda * kMmSecoes, d.Folha.Topo * kMmSecoes);
  const double largura = d.Largura;
  QPen fina(Qt::black);
  fina.setWidthF(0.75);
  pintor.setPen(fina);
  PintarCabecalhoQuick(pintor, d, largura, pagina);
  pintor.drawLine(QPointF(0, d.Folha.Cabecalho - 1), QPointF(largura - 15, d.Folha.Cabecalho - 1));
  const QFont legenda = FonteLista(QStringLiteral("Arial"), 8);
  const QFont celula = FonteLista(QStringLiteral("Arial"), 7);
  const QFont mestre = FonteLista(QStringLiteral("Arial"), 9, true);
  const QFont negrito = FonteLista(QStringLiteral("Arial"), 8, true);
  // Every text fitted to its cell (shrunk to the legible minimum, a free
  // text then cut visibly; amounts, dates and numbers never cut).
  const auto escrever = [&escrita](const QFont& f, const QRectF& area, Qt::Alignment a, const QString& texto,
                                   bool quebrar = false) {
    escrita(area, texto, f, a | Qt::AlignVCenter, TConteudoCelula::Automatico, quebrar);
  };
  const auto separadores = [&](double topo, double altura) {
    for (double x : d.Separadores) pintor.drawLine(QPointF(x, topo), QPointF(x, topo + altura));
  };
  const QColor mestreFundo(255, 255, 242);
  double y = d.Folha.Cabecalho;
  for (size_t i : d.Paginas[size_t(pagina)].Linhas) {
    const Linha& l = d.Linhas[i];
    switch (l.Papel) {
      case Tipo::Secao: {
        // The master band: its lines, the master pairs on light yellow, the
        // captions at their places with their separators.
        pintor.drawLine(QPointF(0, y), QPointF(largura, y));
        pintor.drawLine(QPointF(0, y + 19), QPointF(largura, y + 19));
        // Stops at the shorter of places and texts, so a heading with fewer pairs than places is
        // still drawn.
        for (size_t p = 0; p < d.Pares.size() && 2 * p + 1 < l.Textos.size(); ++p) {
          const ParMestre& par = d.Pares[p];
          const QString& rotulo = l.Textos[2 * p];
          const QString& texto = l.Textos[2 * p + 1];
          const QRectF areaRotulo = par.AreaRotulo.translated(0, y);
          if (par.Juntos) {
            // The value sizes itself to its text, right after the caption.
            const double larguraRotulo =
                rotulo.isEmpty() ? 0 : LarguraTextoCelula(rotulo + QLatin1Char(' '), mestre, pintor.device());
            pintor.fillRect(QRectF(areaRotulo.x(), areaRotulo.y(), larguraRotulo + 2, areaRotulo.height()), mestreFundo);
            escrever(mestre, QRectF(areaRotulo.x() + 1, areaRotulo.y(), largura - areaRotulo.x() - 2, areaRotulo.height()),
                     Qt::AlignLeft, (rotulo + QLatin1Char(' ') + texto).trimmed());
            continue;
          }
          pintor.fillRect(areaRotulo, mestreFundo);
          escrever(mestre, areaRotulo.adjusted(1, 0, -1, 0), Qt::AlignLeft, rotulo);
          escrever(mestre, par.AreaTexto.translated(0, y).adjusted(1, 0, -1, 0), Qt::AlignLeft, texto);
        }
        // A fully transparent colour means no background behind the captions.
        if (d.Folha.FundoLegendas.alpha() > 0)
          for (const auto& c : d.Celulas) pintor.fillRect(QRectF(c.X, y + 22, c.Largura, 17), d.Folha.FundoLegendas);
        // Captions may break into more lines within their 17 pixels, unlike the cells of the rows.
        for (const auto& c : d.Celulas)
          escrever(legenda, QRectF(c.X + 1, y + 22, std::max(1.0, c.Largura - 2), 17), Qt::AlignHCenter, c.Texto, true);
        // With a band of 42 the rules run from 19 to 40, where they meet the line drawn next; a
        // lower band goes without that line.
        separadores(y + 19, d.Folha.Mestre - 19 - 2);
        if (d.Folha.Mestre >= 42) pintor.drawLine(QPointF(0, y + 40), QPointF(largura, y + 40));
        y += d.Folha.Mestre;
        break;
      }
      case Tipo::Detalhe: {
        const double h = d.Folha.Detalhe;
        for (size_t c = 0; c < d.Celulas.size(); ++c) {
          const auto& cel = d.Celulas[c];
          const size_t t = d.TextoDaCelula[c];
          if (t < l.Textos.size() && !l.Textos[t].isEmpty())
            escrever(celula, QRectF(cel.X + 1, y + 1, std::max(1.0, cel.Largura - 2), h - 2), cel.Alinhamento, l.Textos[t]);
        }
        separadores(y, h);
        y += h;
        break;
      }
      case Tipo::Parcial: {
        // The caption right-justified up to the summed column, the sum under
        // it; with no column, or no room before it, both at the right end.
        const Desenho::Celula& c = d.LugarParcial;
        // A column at 300 takes the caption before it when the caption is at most 292 wide. The
        // place without a column, at -1, does not pass.
        const bool naColuna =
            c.X - 4 >= LarguraTextoCelula(l.Textos[0], negrito, pintor.device()) + 4;
        // Without the column the caption ends 100 before the right edge and the sum gets the next
        // 96 after a gap of 4, ending exactly at the edge.
        const double fim = naColuna ? c.X - 4 : largura - 100;
        escrever(negrito, QRectF(0, y + 4, std::max(1.0, fim), 16), Qt::AlignRight, l.Textos[0]);
        escrever(negrito, naColuna ? QRectF(c.X + 1, y + 4, std::max(1.0, c.Largura - 2), 16) : QRectF(fim + 4, y + 4, 96, 16),
                 Qt::AlignRight, l.Textos[1]);
        y += d.Folha.Parcial;
        break;
      }
      case Tipo::ParcialBanda:  // the boxed layout's own
        break;
    }
  }
  if (d.Paginas[size_t(pagina)].Resumo && !d.Resumo.empty()) {
    // Two sums make a band 40 high: their text runs from 6 to 38 and leaves 2 below.
    const double h = 8 + kLinhaResumo * double(d.Resumo.size());
    if (d.Folha.FundoResumo.alpha() > 0) pintor.fillRect(QRectF(0, y, largura, h), d.Folha.FundoResumo);
    pintor.drawLine(QPointF(0, y + 2), QPointF(largura, y + 2));
    y += 6;
    for (size_t s = 0; s < d.RotulosResumo.size() && s < d.Resumo.size(); ++s) {
      escrever(negrito, QRectF(4, y, 200, kLinhaResumo), Qt::AlignLeft, d.RotulosResumo[s]);
      escrever(negrito, QRectF(206, y, 120, kLinhaResumo), Qt::AlignRight, d.Resumo[s]);
      y += kLinhaResumo;
    }
  }
  pintor.restore();
}

// One pair, the caption with its value right after it; the width stays 0 because a joined pair is
// measured by its text. Layout asks once per master for the texts and once with an empty key for
// the places, so the number and order of pairs must not depend on the key.
std::vector<TRelatorioSecoes::ParMestre> TRelatorioSecoes::ParesMestre(const QString& chave) const {
  ParMestre par;
  par.Rotulo = MasterLabel->text();
  par.Texto = chave;
  par.AreaRotulo = QRectF(4, 1, 0, 17);
  par.Juntos = true;
  return {par};
}

// The boxed page: `y` starts below the header and each line moves it down by its own height. The
// column rules are not drawn row by row but gathered into runs, which any line other than a detail
// row ends.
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
  // The separators of a master's caption strip and of the rows under it
  // are one rule each, drawn when the run ends.
  double inicioRegua = -1, fimRegua = -1;
  // Draws the gathered run in the middle of each gap, 2.5 right of its stored edge, and forgets
  // it. Without an open run it draws nothing.
  const auto fecharReguas = [&] {
    if (inicioRegua >= 0)
      for (double x : d.Separadores)
        pintor.drawLine(QPointF(x + kSeparadorCaixas / 2, inicioRegua), QPointF(x + kSeparadorCaixas / 2, fimRegua));
    inicioRegua = fimRegua = -1;
  };
  const auto separadores = [&](double topo, double altura) {
    // A strip that starts within 1.5 of the last one's end continues it. The caption strip ends at
    // 40 below the heading's top and the first row starts at 41, so both become one rule.
    if (inicioRegua < 0 || topo > fimRegua + 1.5) {
      fecharReguas();
      inicioRegua = topo;
    }
    fimRegua = topo + altura;
  };
  double y = kCabecalhoCaixas;
  for (size_t i : d.Paginas[size_t(pagina)].Linhas) {
    const Linha& l = d.Linhas[i];
    if (l.Papel != Tipo::Detalhe) fecharReguas();
    switch (l.Papel) {
      case Tipo::Secao: {
        pintor.drawRect(QRectF(0, y, largura, 22));
        escrever(rotulo, QRectF(3, y + 4, 96, 15), Qt::AlignLeft, l.Textos[0]);
        escrever(mestre, QRectF(102, y + 3, 359, 17), Qt::AlignLeft, l.Textos[1]);
        if (!l.Textos[2].isEmpty()) escrever(rotulo, QRectF(469, y + 4, 76, 15), Qt::AlignLeft, l.Textos[2]);
        // The complement is cut to the page's right edge when less than 155 is left after 548.
        if (!l.Textos[3].isEmpty())
          escrever(rotulo, QRectF(548, y + 2, std::min(155.0, largura - 548), 18),
                   d.ComplementoDireita ? Qt::AlignRight : Qt::AlignLeft, l.Textos[3]);
        // A section without rows shows its box and no captions, and takes 21 instead of 41.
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
        // Painted first, so that the texts and rules lie on top of it.
        if (l.Amarela) pintor.fillRect(QRectF(0, y, largura, h), QColor(255, 255, 223));
        for (size_t c = 0; c < d.Celulas.size(); ++c) {
          const auto& cel = d.Celulas[c];
          const size_t t = d.TextoDaCelula[c];
          if (t < l.Textos.size())
            escrever(celula, QRectF(cel.X + 2, y + 2, std::max(1.0, cel.Largura - 4), 13), cel.Alinhamento, l.Textos[t]);
        }
        // A memo runs across the whole width, so the rules stop above it and the run is closed. In
        // a row of 38 they end at 25 and the memo takes the 12 below.
        separadores(y, l.Memo.isEmpty() ? h : h - 13);
        if (!l.Memo.isEmpty()) {
          fecharReguas();
          escrever(celula, QRectF(0, y + h - 13, largura, 12), Qt::AlignLeft, l.Memo);
        }
        y += h;
        break;
      }
      case Tipo::ParcialBanda:
        // A caption may run past its own width up to the right edge.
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
            // The column is looked up through the text index, since unused columns shift the
            // cells; ColunaParcial counts from 1.
            const auto& c = d.Celulas[k];
            escrever(rotulo, QRectF(c.X + 2, y + 2, c.Largura - 4, 14), Qt::AlignRight, l.Textos[1]);
          }
        y += 18;
        break;
      }
    }
  }
  // A page that ends with a detail row still has an open run, and its rules would not appear
  // without this call.
  fecharReguas();
  // Marked on one page only, the last, where layout reserved the room.
  if (d.Paginas[size_t(pagina)].Resumo) {
    for (size_t s = 0; s < d.RotulosResumo.size() && s < d.Resumo.size(); ++s) {
      escrever(rotulo, QRectF(0, y + 4, 160, 14), Qt::AlignLeft, d.RotulosResumo[s]);
      escrever(rotulo, QRectF(160, y + 4, 110, 14), Qt::AlignRight, d.Resumo[s]);
      y += 16;
    }
    if (d.ComTotalizador) {
      // Right-aligned entries are the sums and keep their width; captions may stretch to the right
      // edge.
      for (const auto& c : d.Totalizador)
        escrever(soma, QRectF(c.X, y + 5, c.Alinhamento & Qt::AlignRight ? c.Largura : std::max(c.Largura, largura - c.X), 16),
                 c.Alinhamento, c.Texto);
      y += 26;
    }
    // The text starts at the top of whatever height remains above the footer strip, at least 1.
    if (!d.Rodape.isEmpty())
      escrita(QRectF(0, y + 2, largura,
                           std::max(1.0, d.AlturaFolha - kTopoCaixas - kMmSecoes - kRodapeCaixas - y - 2)),
                    d.Rodape,
                    FonteLista(QStringLiteral("Arial"), 9), Qt::AlignLeft | Qt::AlignTop);
  }
  // The footer strip starts where the page body ends: the same terms are subtracted as in `corpo`,
  // apart from the header, which `y` already includes.
  pintor.setFont(FonteLista(QStringLiteral("Arial"), 7));
  pintor.drawText(QRectF(0, d.AlturaFolha - kTopoCaixas - 1 * kMmSecoes - kRodapeCaixas, largura, kRodapeCaixas),
                  Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Varnel"));
  pintor.restore();
}
