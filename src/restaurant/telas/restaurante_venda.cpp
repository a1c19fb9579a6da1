// A table's sale in the hall: opened for the table in focus, the table
// freed, the payment scratch row cleared, and the item grid laid out and
// painted.
#include <array>
#include <map>

#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "pos/telas/grade_itens_venda.h"
#include "restaurant/dados/entrada_salao_dados.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/telas/restaurante.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

constexpr int kTipoItem = Qt::UserRole + 1;
constexpr int kCozinhaItem = Qt::UserRole + 2;
constexpr int kNotaItem = Qt::UserRole + 3;
constexpr int kLoteItem = Qt::UserRole + 4;
constexpr int kDeslocaTexto = 34;

// The printer and notes glyphs of the item grid (`ImpDisplay`, `ObsIm`).
QPixmap glifoItemVenda(bool impressora) {
  QPixmap p(30, 16);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setPen(Qt::darkGray);
  if (impressora) {
    pintor.setBrush(QColor(200, 200, 200));
    pintor.drawRect(4, 5, 20, 8);
    pintor.setBrush(Qt::white);
    pintor.drawRect(8, 1, 12, 5);
  } else {
    pintor.setBrush(QColor(255, 250, 180));
    pintor.drawRect(6, 1, 14, 14);
    pintor.drawLine(9, 5, 17, 5);
    pintor.drawLine(9, 9, 17, 9);
  }
  return p;
}

// `DbgVendaDrawColumnCell`.
class TPinturaVenda : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    const QModelIndex linha = indice.siblingAtColumn(0);
    const bool removido = linha.data(kTipoItem).toString() == QLatin1String("R");
    const QString lote = linha.data(kLoteItem).toString();
    const bool selecionada = opcao.state & QStyle::State_Selected;
    QColor fundo = (indice.row() + 1) % 2 == 1 ? CorBgr(0xFFEEDF) : QColor(Qt::white);
    QColor letra = Qt::black;
    QFont fonte = opcao.font;
    const auto riscar = [&] {
      fonte.setBold(true);
      fonte.setItalic(true);
      fonte.setStrikeOut(true);
    };
    if (selecionada) {
      fundo = CorBgr(0xFF);
      letra = Qt::white;
      if (removido) riscar();
    } else if (removido) {
      fundo = Qt::white;
      letra = CorBgr(0xFF);
      riscar();
    }
    if (!selecionada && lote == QLatin1String("Master")) {
      letra = CorBgr(0xFF0000);
    } else if (!selecionada && RotinasNumero::TextoParaInteiro(lote) > 0) {
      letra = removido && Variaveis ? Variaveis->CorSolida.Color : CorBgr(0x8000);
      if (removido) fundo = Qt::white;
    }
    pintor->fillRect(opcao.rect, fundo);
    QRect area = opcao.rect.adjusted(2, 0, -2, 0);
    if (indice.column() == 1 || indice.column() == 5) {
      const bool glifo = indice.column() == 1 ? linha.data(kCozinhaItem).toBool() : linha.data(kNotaItem).toBool();
      if (glifo) pintor->drawPixmap(opcao.rect.topLeft() + QPoint(1, 1), glifoItemVenda(indice.column() == 1));
      area.setLeft(opcao.rect.left() + kDeslocaTexto);
    }
    pintor->setFont(fonte);
    pintor->setPen(letra);
    const Qt::Alignment alinhamento =
        indice.column() >= 4 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    pintor->drawText(area, alinhamento, indice.data().toString());
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Opening and freeing a table

QString TRestaurante::CriaVenda() {
  TMelvoraDb& db = *MelvoraDb;
  if (Pagina() == TPagina::Delivery) return CriaVendaDelivery();
  const QString mesa = MesaFocada();
  if (!RegrasSalao::MesaDefinida(mesa)) {
    MostrarMensagem(apelido() + QStringLiteral(", defina a mesa !!!"), kAtencao, QStringLiteral("ERRO"));
    FocarDbMesa();
    return {};
  }
  TAberturaMesa abertura;
  abertura.Mesa = mesa;
  abertura.Cliente = NomeCliente().trimmed();
  abertura.Garcom = NomeVendedor->text().trimmed();
  abertura.Pessoas = RegrasSalao::PessoasDigitadas(DbPessoas());
  abertura.ExigePessoas = !m_ajustes.QtdePessoasObrigatorio && !PnFastFoodVisivel();
  TVendaAberta aberta = db.AbrirVendaMesa(abertura);
  // A table in pre-bill (the write's read of it, held) is made active again
  // only when the operator says so.
  if (aberta.EmPreConta) {
    DefinirNumeroVenda(aberta.Numero);
    if (MostrarMensagem(apelido() + QStringLiteral(", a mesa [") + mesa +
                            QStringLiteral("] já está em Pré-Conta deseja tornar a Mesa Ativa outra vez ?"),
                        kAtencao, QStringLiteral("?")) != QLatin1String("SIM")) {
      if (db.VendaDet.Editando()) db.VendaDet.Cancelar();
      return {};
    }
    if (!db.ReativarMesa(mesa, aberta.Numero)) return {};
    aberta = db.AbrirVendaMesa(abertura);
    if (aberta.EmPreConta) return {};
  }
  if (aberta.SemPessoas) {
    MostrarMensagem(apelido() + QStringLiteral(", preencha a quantidade de pessoas por Mesa, definido como "
                                               "obrigatório na configuração !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    FocarDbPessoas();
    return {};
  }
  if (aberta.Numero.isEmpty()) return {};
  // An item is posted on it next, and its save checks the items held
  // against the table (reading them again when another terminal added or
  // removed one): held already for this sale, they are not read first, nor
  // are those of a number just drawn, which has none.
  abrirVenda(aberta.Numero, true, true, aberta.NumeroNovo, aberta.Cabecalho ? &*aberta.Cabecalho : nullptr);
  return aberta.Numero;
}

void TRestaurante::abrirVenda(const QString& numero, bool itensConferidos, bool lerCabecalho, bool numeroNovo,
                              const TConsulta* cabecalho) {
  lerVenda(numero, itensConferidos, lerCabecalho, numeroNovo, cabecalho);
  mostrarVenda(itensConferidos);
}

void TRestaurante::lerVenda(const QString& numero, bool itensConferidos, bool lerCabecalho, bool numeroNovo,
                            const TConsulta* cabecalho) {
  TMelvoraDb& db = *MelvoraDb;
  const QString empresa = TextoSql(hub().EmpresaPadrao.Text);
  const QString sqlCabecalho = QStringLiteral("select * from venda where Numero=") + TextoSql(numero) +
                               QStringLiteral(" and Empresa=") + empresa;
  if (lerCabecalho && cabecalho)
    db.VendaX.AbrirComLinha(sqlCabecalho, *cabecalho);
  else if (lerCabecalho)
    db.VendaX.Abrir(sqlCabecalho);
  // As the table's scroll reads them: items held by either are kept.
  const QString itens = QStringLiteral("select * from vendadet where empresa=") + empresa +
                        QStringLiteral(" and numero=") + TextoSql(numero) + QStringLiteral(" order by recno");
  if (numeroNovo)
    db.VendaDet.AbrirSemLinhas(itens);
  else if (itensConferidos)
    db.VendaDet.AbrirSeOutra(itens);
  else
    db.VendaDet.Abrir(itens);
  DefinirNumeroVenda(numero);
}

void TRestaurante::mostrarVenda(bool itensConferidos) {
  const TMelvoraDb& db = *MelvoraDb;
  // Items kept and shown as they stand: the grid stays as it is.
  if (!itensConferidos || m_geracaoVenda != db.VendaDet.Geracao() || DbgVenda->rowCount() != db.VendaDet.Quantidade())
    MontaVenda();
}

bool TRestaurante::cabecalhoDaVenda(const QString& numero) const {
  const TMelvoraDb& db = *MelvoraDb;
  return !numero.isEmpty() && !db.VendaX.Vazio() && !db.VendaX.Editando() &&
         db.VendaX.Texto(QStringLiteral("numero")) == numero &&
         db.VendaX.Texto(QStringLiteral("empresa")) == hub().EmpresaPadrao.Text;
}

bool TRestaurante::vendaDaMesaNaTela(const std::optional<TMesaLida>& mesa) {
  const TMelvoraDb& db = *MelvoraDb;
  if (Pagina() == TPagina::Delivery || !mesa || mesa->Situacao.startsWith(QLatin1Char('C')) ||
      mesa->NumeroVenda != NumeroVendaAtual() || !cabecalhoDaVenda(mesa->NumeroVenda))
    return false;
  // As `CriaVenda` would find it: the people a sale must have, and those
  // typed already stored.
  const int pessoas = RegrasSalao::PessoasDigitadas(DbPessoas());
  if (!m_ajustes.QtdePessoasObrigatorio && !PnFastFoodVisivel() && pessoas <= 0) return false;
  const QVariant guardadas = db.VendaX.Campo(QStringLiteral("frete"));
  return !guardadas.isNull() && qRound(db.VendaX.Numero(QStringLiteral("frete"))) == pessoas;
}

double TRestaurante::aliquotaIcms(const QString& tributaria) {
  const auto lida = m_aliquotas.find(tributaria);
  if (lida != m_aliquotas.end()) return lida->second;
  const double aliquota = TEntradaSalaoDados(hub().VarnelRede).AliquotaIcms(tributaria);
  m_aliquotas.emplace(tributaria, aliquota);
  return aliquota;
}

void TRestaurante::LiberarMesa(const QString& mesaDada) {
  TFormProceda& p = hub();
  const QString mesa = mesaDada.isEmpty() ? MesaFocada() : mesaDada;
  if (!MelvoraDb->LiberarMesa(mesa)) return;
  if (!ModoBalcao) {
    if (mesaDada.isEmpty())
      MostrarMensagem(apelido() + QStringLiteral(", Mesa número [ ") + mesa + QStringLiteral(" ] Liberada !!!"),
                      kAtencao, QStringLiteral("OK"));
    const QString primeira = TSalaoDados(p.VarnelRede).PrimeiraMesaComVenda(p.EmpresaPadrao.Text);
    DefinirMesaFocada(primeira.isEmpty() ? QStringLiteral("001") : primeira);
  }
  MelvoraDb->Scroll();
  MontaMesa(DbMesa);
  if (ModoBalcao) TFormProceda::FocaControle(QtdeProdutos);
}

void TRestaurante::LimparDados() {
  DbPessoas_->clear();
  DbGarcomProduto->setCurrentIndex(-1);
  DbGarcomProduto->setEditText(QString());
  TRegistroEditavel& cf = MelvoraDb->CfBalcao;
  try {
    if (cf.Editando()) cf.Cancelar();
    cf.Abrir(QStringLiteral("select * from cfbalcao"));
    if (cf.Vazio() ? cf.Inserir() : cf.Editar()) {
      QStringList vazios{QStringLiteral("tipovenda"),   QStringLiteral("observacoes"), QStringLiteral("numero"),
                         QStringLiteral("banco"),       QStringLiteral("agencia"),     QStringLiteral("numerocheque"),
                         QStringLiteral("numerocartao")};
      for (int i = 2; i <= 12; ++i) vazios << QStringLiteral("forma%1").arg(i);
      for (const QString& campo : vazios) cf.DefinirValor(campo, QString());
      // Numbers and dates without a value.
      for (int i = 1; i <= 6; ++i) cf.DefinirValor(QStringLiteral("p%1").arg(i), QVariant());
      for (int i = 2; i <= 4; ++i) cf.DefinirValor(QStringLiteral("data%1").arg(i), QVariant());
      cf.DefinirValor(QStringLiteral("total"), 0);
      for (int i = 1; i <= 12; ++i) cf.DefinirValor(QStringLiteral("pagamento%1").arg(i), 0);
      for (int i = 2; i <= 4; ++i) cf.DefinirValor(QStringLiteral("q%1").arg(i), QStringLiteral("1"));
      cf.Gravar();
    }
  } catch (const ErroBanco& e) {
    if (cf.Editando()) cf.Cancelar();
    hub().RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  DefinirTotalDisplay(QStringLiteral("0,00"));
  DefinirPnDescTot(QString());
  MelvoraDb->Scroll();
}

// ---------------------------------------------------------------------------
// The item grid

void TRestaurante::MontaVenda() {
  if (!DbgVenda->itemDelegate() || !dynamic_cast<TPinturaVenda*>(DbgVenda->itemDelegate()))
    DbgVenda->setItemDelegate(new TPinturaVenda(DbgVenda));
  const QSignalBlocker semLinha(DbgVenda);
  if (!MelvoraDb || MelvoraDb->VendaDet.Vazio()) {
    DbgVenda->setRowCount(0);
    m_geracaoVenda = 0;
  } else {
    TConsulta& q = MelvoraDb->VendaDet.Consulta;
    const int atual = q.RecNo();
    const qint64 recnoAtual = MelvoraDb->VendaDet.Recno();
    // The columns looked up once, not on every row.
    const QStringList nomes = q.FieldNames();
    std::map<const char*, int> indices;
    const auto indice = [&](const char* c) {
      const auto [i, nova] = indices.try_emplace(c, -1);
      for (int k = 0; nova && k < nomes.size(); ++k)
        if (nomes[k].compare(QLatin1String(c), Qt::CaseInsensitive) == 0) {
          i->second = k;
          break;
        }
      return i->second;
    };
    const auto texto = [&](const char* c) {
      const int i = indice(c);
      return i < 0 ? QString() : q.Fields(i).AsString();
    };
    const auto numero = [&](const char* c) {
      const int i = indice(c);
      return i < 0 ? 0.0 : q.Fields(i).AsFloat();
    };
    // Right after one item saved in memory, only its line; otherwise all.
    AtualizarGradeItens(DbgVenda, MelvoraDb->VendaDet, m_geracaoVenda, true, [&](int linha) {
      const qint64 recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
      auto* codigo = new QTableWidgetItem(texto("codigo"));
      codigo->setData(Qt::UserRole, recno);
      codigo->setData(kTipoItem, texto("tipo"));
      codigo->setData(kCozinhaItem, texto("converte") == QLatin1String("C"));
      codigo->setData(kNotaItem, texto("detalhada").contains(QLatin1Char('{')));
      codigo->setData(kLoteItem, texto("lote"));
      const QString valores[] = {texto("descricao"),
                                 texto("mesaorigem"),
                                 texto("unidade"),
                                 RotinasNumero::TextoGeral(numero("qtde")),
                                 RotinasNumero::TextoGeral(numero("desconto")),
                                 RotinasNumero::TextoAgrupado(numero("precovenda"), 3, 18),
                                 RotinasNumero::TextoAgrupado(numero("total"), 2, 18)};
      DbgVenda->setItem(linha, 0, codigo);
      for (int c = 0; c < 7; ++c) DbgVenda->setItem(linha, c + 1, new QTableWidgetItem(valores[c]));
    });
    // The grid's current line on the item's current row (the first when
    // it is not shown). The grid's lines are the query's rows in their
    // order: the row's own line is looked at first, then the others.
    const auto doAtual = [&](int linha) {
      const QTableWidgetItem* i = DbgVenda->item(linha, 0);
      return i && i->data(Qt::UserRole).toLongLong() == recnoAtual;
    };
    int linhaAtual = atual >= 1 && atual <= DbgVenda->rowCount() && doAtual(atual - 1) ? atual - 1 : -1;
    for (int linha = 0; linhaAtual < 0 && linha < DbgVenda->rowCount(); ++linha)
      if (doAtual(linha)) linhaAtual = linha;
    linhaAtual = std::max(linhaAtual, 0);
    q.SetRecNo(atual);
    // Moving the current cell has the grid lay itself out: only when it moves.
    if (DbgVenda->currentRow() != linhaAtual || DbgVenda->currentColumn() != 0) DbgVenda->setCurrentCell(linhaAtual, 0);
  }
  // The layout: columns by share of the grid's width, each at least as wide
  // as its title (a narrow screen's grid would cut "Desc %" and "Total R$");
  // the description gives back what the titles took beyond their shares.
  // Worked out again only when the width or the titles' font changed.
  const int largura = DbgVenda->viewport()->width();
  const QHeaderView* titulos = DbgVenda->horizontalHeader();
  if (largura != m_larguraVenda || titulos->font() != m_fonteLargurasVenda) {
    m_larguraVenda = largura;
    m_fonteLargurasVenda = titulos->font();
    int soma = 0;
    for (int c = 0; c < 8; ++c) {
      m_largurasVenda[size_t(c)] =
          std::max(largura * RegrasSalao::kLargurasVenda[size_t(c)] / 100, titulos->sectionSizeHint(c));
      soma += m_largurasVenda[size_t(c)];
    }
    if (soma > largura)
      m_largurasVenda[1] = std::max(titulos->sectionSizeHint(1) / 2, m_largurasVenda[1] - (soma - largura));
  }
  for (int c = 0; c < 8; ++c)
    if (DbgVenda->columnWidth(c) != m_largurasVenda[size_t(c)]) DbgVenda->setColumnWidth(c, m_largurasVenda[size_t(c)]);
}

void TRestaurante::DbgVendaEnter() {
  SomePanel(DbgVenda);
  TMelvoraDb& db = *MelvoraDb;
  db.VendaDet.RegraTexto[QStringLiteral("desconto")] = [&db](const QString& t) {
    db.ReadOnly(db.VendaDet, QStringLiteral("desconto"), t);
  };
  db.VendaDet.AntesInserir = [] { return TMelvoraDb::AborteInclusao(); };
  if (!NumeroVendaAtual().isEmpty() && !db.VendaX.Vazio()) {
    DefinirTotalDisplay(RotinasNumero::TextoAgrupado(db.VendaX.Numero(QStringLiteral("total")),
                                                     RotinasNumero::DecimaisConfigurados(), 18));
    const double desconto = db.VendaX.Numero(QStringLiteral("descontototal"));
    DefinirPnDescTot(desconto > 0 ? QStringLiteral("Desc ") + RotinasNumero::TextoSimples(desconto, 2) : QString());
  } else {
    DefinirTotalDisplay(QStringLiteral("0,00"));
  }
}

void TRestaurante::DbgVendaDblClick() {
  if (!MelvoraDb || MelvoraDb->VendaDet.Vazio()) return;
  const QString nota = RegrasSalao::NotaCozinha(MelvoraDb->VendaDet.Texto(QStringLiteral("detalhada")));
  if (nota.isEmpty()) return;
  EdObsCozinha_->setPlainText(nota);
  BtObsCozinhaClick();
}

