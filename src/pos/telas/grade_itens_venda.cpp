#include "pos/telas/grade_itens_venda.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <optional>
#include <utility>

#include "shared/registro_editavel.h"

void TDesenhoCelulasItens::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  QStyleOptionViewItem o = opcao;
  initStyleOption(&o, indice);
  const QWidget* grade = o.widget;
  QStyle* estilo = grade ? grade->style() : QApplication::style();
  constexpr QStyle::State kDoEstilo =
      QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing | QStyle::State_MouseOver;
  constexpr QStyleOptionViewItem::ViewItemFeatures kComplementos =
      QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
  const Qt::Alignment vertical = o.displayAlignment & Qt::AlignVertical_Mask;
  const bool simples = !(o.state & kDoEstilo) && !(o.features & kComplementos) &&
                       (vertical == Qt::AlignTop || vertical == Qt::AlignBottom || vertical == Qt::AlignVCenter) &&
                       !o.text.contains(QLatin1Char('\n')) && !o.text.contains(QChar::LineSeparator);
  const auto peloEstilo = [&] { estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, grade); };
  if (!simples) return peloEstilo();
  const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1;
  const QRect area = o.rect.adjusted(margem, 0, -margem, 0);
  QTextOption opcaoTexto;
  opcaoTexto.setWrapMode(o.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap : QTextOption::ManualWrap);
  opcaoTexto.setTextDirection(o.direction);
  opcaoTexto.setAlignment(QStyle::visualAlignment(o.direction, o.displayAlignment));
  // The text laid out on one line, its glyphs kept for the drawing; a text
  // too wide for the cell elided first, as the style elides it.
  std::optional<QTextLayout> leiaute;
  qreal altura = 0;
  const auto dispor = [&](const QString& texto) {
    leiaute.emplace(texto, o.font);
    leiaute->setTextOption(opcaoTexto);
    leiaute->setCacheEnabled(true);
    leiaute->beginLayout();
    QTextLine linha = leiaute->createLine();
    linha.setLineWidth(area.width());
    linha.setPosition(QPointF(0, 0));
    altura = linha.height();
    // One line, of whole pixels' height (the style places such a line on a
    // whole pixel), as high as the cell at most.
    const bool umaLinha = altura <= area.height() && altura == qFloor(altura) && !leiaute->createLine().isValid();
    leiaute->endLayout();
    return umaLinha ? linha.naturalTextWidth() : qreal(-1);
  };
  if (!o.text.isEmpty()) {
    qreal largura = dispor(o.text);
    if (largura > area.width() && o.textElideMode != Qt::ElideNone) {
      // The style places the elided text by the whole text's height.
      const qreal inteira = altura;
      largura = dispor(QFontMetrics(o.font).elidedText(o.text, o.textElideMode, area.width()));
      if (altura != inteira) largura = -1;
    }
    // Wrapped, or wider than the cell: the style's own drawing.
    if (largura < 0 || largura > area.width()) return peloEstilo();
  }
  // Clipped to the cell, the background, then the text in the palette's
  // colour for the grid's state, as the style draws them.
  pintor->save();
  pintor->setClipRect(o.rect);
  if (o.backgroundBrush.style() != Qt::NoBrush) {
    const QPointF origem = pintor->brushOrigin();
    pintor->setBrushOrigin(o.rect.topLeft());
    pintor->fillRect(o.rect, o.backgroundBrush);
    pintor->setBrushOrigin(origem);
  }
  if (!o.text.isEmpty()) {
    QPalette::ColorGroup grupo = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (grupo == QPalette::Normal && !(o.state & QStyle::State_Active)) grupo = QPalette::Inactive;
    pintor->setPen(o.palette.color(grupo, QPalette::Text));
    const int h = int(altura);
    const int y = vertical == Qt::AlignTop      ? area.top()
                  : vertical == Qt::AlignBottom ? area.bottom() + 1 - h
                                                : area.top() + (area.height() - h) / 2;
    leiaute->draw(pintor, QPointF(area.x(), y));
  }
  pintor->restore();
}

bool TextoCabeNaColuna(const QFont& fonte, const QString& texto, int margem, int largura) {
  const int livre = largura + 1 - 2 * margem;
  // Laid out, a Latin text is never wider than its characters' advances
  // summed but for a pair or two kerned apart: three pixels of room cover
  // them. Marks, other scripts, surrogates and spaced fonts are measured
  // as drawn.
  constexpr qreal kFolga = 3;
  const QFontMetricsF m(fonte);
  qreal soma = 0;
  bool simples = fonte.letterSpacing() == 0 && fonte.wordSpacing() == 0;
  for (const QChar c : texto) {
    if (!simples || c.unicode() >= 0x0300) {
      simples = false;
      break;
    }
    soma += m.horizontalAdvance(c);
  }
  if (simples && soma + kFolga <= livre) return true;
  // The texts near the edge are mostly the same few (a unit, a quantity of
  // one, a zero discount in a column sized to them): measured once each.
  static QFont medida;
  static QHash<QString, int> larguras;
  if (!(fonte == medida) || larguras.size() > 512) {
    medida = fonte;
    larguras.clear();
  }
  auto l = larguras.constFind(texto);
  if (l == larguras.constEnd()) l = larguras.insert(texto, QFontMetrics(fonte).horizontalAdvance(texto));
  return *l <= livre;
}

void AtualizarGradeItens(QTableWidget* grade, TRegistroEditavel& itens, quint64& geracao, bool soAMudanca,
                         const std::function<void(int)>& preencher,
                         const std::function<void(int linha, int passo)>& linhas) {
  TConsulta& q = itens.Consulta;
  using Tipo = TRegistroEditavel::TMudanca::TTipo;
  // The changes since the generation the grid shows, when each is one row's
  // and lands inside the grid as it stood then: the lines inserted and
  // taken out in the same order, then the lines they touched filled once,
  // at their places once all of them are made (a row marked after its post
  // and the next row posted are two lines, not the whole grid again).
  const auto soAsMudadas = [&]() -> bool {
    const std::optional<std::vector<TRegistroEditavel::TMudanca>> mudancas =
        soAMudanca && geracao != 0 ? itens.MudancasDesde(geracao) : std::nullopt;
    // None since: the caller asks for the lines again (what they show may
    // hang on more than the rows).
    if (!mudancas || mudancas->empty()) return false;
    int quantas = grade->rowCount();
    for (const auto& m : *mudancas) {
      const int linha = m.Linha - 1;
      if (m.Tipo == Tipo::Insercao ? linha < 0 || linha > quantas : linha < 0 || linha >= quantas) return false;
      quantas += m.Tipo == Tipo::Insercao ? 1 : m.Tipo == Tipo::Exclusao ? -1 : 0;
    }
    if (quantas != q.RecordCount()) return false;
    std::vector<int> tocadas;
    for (const auto& m : *mudancas) {
      const int linha = m.Linha - 1;
      if (m.Tipo == Tipo::Exclusao) {
        grade->removeRow(linha);
        if (linhas) linhas(linha, -1);
        std::erase(tocadas, linha);
        for (int& t : tocadas)
          if (t > linha) --t;
        continue;
      }
      if (m.Tipo == Tipo::Insercao) {
        grade->insertRow(linha);
        if (linhas) linhas(linha, 1);
        for (int& t : tocadas)
          if (t >= linha) ++t;
      }
      if (std::find(tocadas.begin(), tocadas.end(), linha) == tocadas.end()) tocadas.push_back(linha);
    }
    for (const int linha : tocadas) {
      q.SetRecNo(linha + 1);
      preencher(linha);
    }
    return true;
  };
  if (!soAsMudadas()) {
    grade->setRowCount(q.RecordCount());
    if (linhas) linhas(-1, q.RecordCount());
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linha) preencher(linha);
  }
  geracao = itens.Geracao();
}

TTitulosGradeItens::TTitulosGradeItens(QWidget* pai) : QHeaderView(Qt::Horizontal, pai) {
  // As the table's own header is made.
  setSectionsClickable(true);
  setHighlightSections(true);
  const auto esquecer = [this] { m_dica = QSize(); };
  connect(this, &QHeaderView::sectionResized, this, esquecer);
  connect(this, &QHeaderView::sectionCountChanged, this, esquecer);
  connect(this, &QHeaderView::sectionMoved, this, esquecer);
}

void TTitulosGradeItens::setModel(QAbstractItemModel* modelo) {
  if (model()) disconnect(model(), nullptr, this, nullptr);
  QHeaderView::setModel(modelo);
  m_dica = QSize();
  if (!modelo) return;
  const auto esquecer = [this] { m_dica = QSize(); };
  connect(modelo, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int, int) {
    if (o == Qt::Horizontal) m_dica = QSize();
  });
  connect(modelo, &QAbstractItemModel::columnsInserted, this, esquecer);
  connect(modelo, &QAbstractItemModel::columnsRemoved, this, esquecer);
  connect(modelo, &QAbstractItemModel::columnsMoved, this, esquecer);
  connect(modelo, &QAbstractItemModel::modelReset, this, esquecer);
  connect(modelo, &QAbstractItemModel::layoutChanged, this, esquecer);
}

QSize TTitulosGradeItens::sizeHint() const {
  if (!m_dica.isValid()) m_dica = QHeaderView::sizeHint();
  return m_dica;
}

void TTitulosGradeItens::selectionChanged(const QItemSelection& selecionadas, const QItemSelection& desmarcadas) {
  const QBitArray agora = marcas();
  if (agora == m_marcas) return;
  m_marcas = agora;
  QHeaderView::selectionChanged(selecionadas, desmarcadas);
}

QBitArray TTitulosGradeItens::marcas() const {
  QBitArray r(2 * count());
  const QItemSelectionModel* s = selectionModel();
  if (!s) return r;
  for (int c = 0; c < count(); ++c) {
    r.setBit(2 * c, s->columnIntersectsSelection(c, rootIndex()));
    r.setBit(2 * c + 1, s->isColumnSelected(c, rootIndex()));
  }
  return r;
}

bool TTitulosGradeItens::event(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LocaleChange:
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::Polish:
      m_dica = QSize();
      break;
    default:
      break;
  }
  return QHeaderView::event(evento);
}

TGradeItensVenda::TGradeItensVenda(QWidget* pai) : QTableWidget(pai) { ligar(); }

TGradeItensVenda::TGradeItensVenda(int linhas, int colunas, QWidget* pai) : QTableWidget(linhas, colunas, pai) {
  ligar();
}

void TGradeItensVenda::ligar() {
  setHorizontalHeader(new TTitulosGradeItens(this));
  setItemDelegate(new TDesenhoCelulasItens(this));
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  QAbstractItemModel* m = model();
  QObject* fim = m_fim.Contexto();
  connect(m, &QAbstractItemModel::rowsInserted, fim, [this](const QModelIndex&, int primeira, int) {
    linhasMudaram(primeira);
  });
  connect(m, &QAbstractItemModel::rowsRemoved, fim, [this](const QModelIndex&, int primeira, int) {
    m_tirouLinhas = true;
    linhasMudaram(primeira);
  });
  const auto inteira = [this] { m_inteira = true; };
  connect(m, &QAbstractItemModel::modelReset, fim, inteira);
  connect(m, &QAbstractItemModel::layoutChanged, fim, inteira);
  connect(m, &QAbstractItemModel::rowsMoved, fim, inteira);
  connect(m, &QAbstractItemModel::columnsInserted, fim, inteira);
  connect(m, &QAbstractItemModel::columnsRemoved, fim, inteira);
  connect(m, &QAbstractItemModel::columnsMoved, fim, inteira);
}

TGradeItensVenda::~TGradeItensVenda() { m_fim.Encerrar(); }

void TGradeItensVenda::linhasMudaram(int primeira) {
  m_primeiraMudada = m_primeiraMudada < 0 ? primeira : std::min(m_primeiraMudada, primeira);
}

bool TGradeItensVenda::event(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::Show:
      m_inteira = true;
      break;
    default:
      break;
  }
  return QTableWidget::event(evento);
}

void TGradeItensVenda::doItemsLayout() {
  const int primeira = m_primeiraMudada;
  const bool inteira = m_inteira;
  const bool tirou = std::exchange(m_tirouLinhas, false);
  m_primeiraMudada = -1;
  m_inteira = false;
  const int deslocamento = horizontalHeader()->offset();
  if (inteira || primeira < 0) {
    QTableWidget::doItemsLayout();
    return;
  }
  updateGeometries();
  // Lines taken out hold back the line numbers' repainting until the
  // geometry is right (as the table's own layout gives it back).
  if (!verticalHeader()->updatesEnabled()) verticalHeader()->setUpdatesEnabled(true);
  // A new width of the lines moved every column: all of them again.
  if (horizontalHeader()->offset() != deslocamento) {
    viewport()->update();
    return;
  }
  const int linhas = rowCount();
  const int fim = linhas > 0 ? rowViewportPosition(linhas - 1) + rowHeight(linhas - 1) : 0;
  const int topo = primeira < linhas ? rowViewportPosition(primeira) : fim;
  // Lines only added leave the strip below the last line as empty as it
  // was; lines taken out uncover what they covered.
  const int base = tirou ? viewport()->height() : std::min(fim, viewport()->height());
  if (base > std::max(0, topo))
    viewport()->update(QRect(0, std::max(0, topo), viewport()->width(), base - std::max(0, topo)));
}
