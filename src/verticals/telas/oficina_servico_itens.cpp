// The service-order screen's item lines: the grid and its keys, new lines,
// the product search and the kit, the price-tier panel, the order of the
// lines, the service start and end and the cell colours. The line's own
// rules (code, quantity, price, totals) run in the data module.
#include <QApplication>
#include <algorithm>
#include <array>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include "shared/dados/configuracao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/dados/consulta_dados.h"
#include "verticals/dados/oficina_dados.h"
#include "verticals/regras/tela_oficina.h"
#include "verticals/telas/oficina_servico.h"

using AtalhosHub::hub;


int TOficinaServico::ColunaDoCampo(const QString& campo) const {
  for (int i = 0; i < Colunas.size(); ++i)
    if (Colunas[i].Campo == campo.toLower()) return i;
  return -1;
}

QString TOficinaServico::CampoDaColuna(int coluna) const {
  return coluna >= 0 && coluna < Colunas.size() ? Colunas[coluna].Campo : QString();
}

// ---------------------------------------------------------------------------
// Showing the lines

namespace {

// The colours of a cell by its line's code, class and kind, whether it is
// the selected cell of the focused grid and whether its column is read-only.
TOficinaServico::CorCelula itensCor(bool temCodigo, const QString& converte, const QString& tipo, bool selecionada,
                                    bool soLeitura) {
  TOficinaServico::CorCelula c{Qt::black, Qt::white};
  if (temCodigo) {
    if (converte == QLatin1String("M")) c = {Qt::black, QColor(0x95, 0xFF, 0x95)};
    else if (converte == QLatin1String("L")) c = {Qt::black, QColor(0xFF, 0xA8, 0x7D)};
    else if (converte == QLatin1String("S")) c = {Qt::white, QColor(0x8A, 0x8A, 0xFF)};
  }
  if (tipo == QLatin1String("R")) c = {Qt::red, Qt::white, true};
  if (selecionada) c = {Qt::black, Qt::yellow, c.Riscado};
  if (soLeitura) c = {Qt::black, QColor(0xE8, 0xE8, 0xE8), c.Riscado};
  return c;
}

QString itensTexto(const QVariant& v, const QString& campo) {
  if (v.isNull() || !v.isValid()) return QString();
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
  if (campo == QLatin1String("qtde")) return RotinasNumero::TextoAgrupado(v.toDouble(), 3, 15).trimmed();
  if (v.typeId() == QMetaType::Double || campo == QLatin1String("precovenda") || campo == QLatin1String("total") ||
      campo == QLatin1String("precounitario") || campo == QLatin1String("vlcomissao"))
    return RotinasNumero::TextoAgrupado(v.toDouble(), 2, 15).trimmed();
  return v.toString();
}

}  // namespace

void TOficinaServico::MostrarItens() {
  TRegistroEditavel& l = m_db->OsDetalhe;
  m_preenchendo = true;
  DbgVenda->setUpdatesEnabled(false);
  const int linhaAtual = DbgVenda->currentRow(), colunaAtual = std::max(0, DbgVenda->currentColumn());
  TConsulta& c = l.Consulta;
  const int salvas = l.Ativo() ? c.RecordCount() : 0;
  const int total = salvas + (l.Ativo() && l.Novo() ? 1 : 0);
  // The rows are kept and their texts replaced: a line more costs a row, not the grid.
  const int linhasAntes = DbgVenda->rowCount();
  DbgVenda->setRowCount(total);
  const int recnoAtual = l.Ativo() ? c.RecNo() : 0;
  const int editada = l.Ativo() && l.Editando() && !l.Novo() && salvas > 0 ? recnoAtual - 1 : -1;
  const int colunaTotal = ColunaDoCampo(QStringLiteral("total"));
  // A row's cells are written only when its stored values or its colour
  // keys changed since it was last shown, told by the bytes the server sent
  // (nothing converted for a row that stays): a line more costs its own
  // row, not the rows already on the grid.
  m_linhasMostradas.resize(size_t(total));
  const int colunaCodigo = ColunaDoCampo(QStringLiteral("codigo"));
  const auto mostrarLinha = [&](int n, const std::vector<QVariant>& valores, const QString& converte,
                                const QString& tipo) {
    const bool temCodigo = colunaCodigo >= 0 && !valores[size_t(colunaCodigo)].toString().isEmpty();
    for (int k = 0; k < Colunas.size(); ++k) {
      QTableWidgetItem* item = DbgVenda->item(n, k);
      if (!item) {
        item = new QTableWidgetItem;
        if (k == colunaTotal) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        DbgVenda->setItem(n, k, item);
      }
      // Only what changed is set: each change is a signal of the grid's model.
      const QString t = itensTexto(valores[size_t(k)], Colunas[k].Campo);
      if (item->text() != t) item->setText(t);
      const CorCelula cor = itensCor(temCodigo, converte, tipo, false, k == colunaTotal);
      if (item->foreground().color() != cor.Texto) item->setForeground(cor.Texto);
      if (item->background().color() != cor.Fundo) item->setBackground(cor.Fundo);
      QFont f = item->font();
      if (f.strikeOut() != cor.Riscado) {
        f.setBold(cor.Riscado);
        f.setItalic(cor.Riscado);
        f.setStrikeOut(cor.Riscado);
        item->setFont(f);
      }
    }
  };
  const auto doRegistro = [&] {
    std::vector<QVariant> v;
    v.reserve(size_t(Colunas.size()) + 2);
    for (const ColunaGrade& coluna : Colunas) v.push_back(l.Campo(coluna.Campo));
    return v;
  };
  if (l.Ativo()) {
    // The columns of the grid and the colour keys by their place in the rows.
    std::vector<int> indices;
    const QStringList nomes = c.FieldNames();
    const auto indice = [&](const QString& campo) {
      for (int i = 0; i < nomes.size(); ++i)
        if (nomes[i].compare(campo, Qt::CaseInsensitive) == 0) return i;
      return -1;
    };
    for (const ColunaGrade& coluna : Colunas) indices.push_back(indice(coluna.Campo));
    indices.push_back(indice(QStringLiteral("converte")));
    indices.push_back(indice(QStringLiteral("tipo")));
    const auto valorDe = [&](int i) -> QVariant {
      if (i < 0) return QVariant();
      const TCampo f = c.Fields(i);
      return f.IsNull() ? QVariant() : f.Value();
    };
    const auto bytesDe = [&](int i) -> std::optional<QByteArray> {
      if (i < 0) return std::nullopt;
      const TCampo f = c.Fields(i);
      return f.IsNull() ? std::nullopt : std::optional<QByteArray>(f.AsBytes());
    };
    // The row as last shown against the current one (the bytes shared, not copied).
    const auto mesmaLinha = [&](const std::vector<std::optional<QByteArray>>& mostrada) {
      if (mostrada.size() != indices.size()) return false;
      for (size_t k = 0; k < indices.size(); ++k)
        if (mostrada[k] != bytesDe(indices[k])) return false;
      return true;
    };
    // The saved rows that may differ from what the grid shows. When the
    // rows held changed once since the grid was last filled (a line saved,
    // taken in without reading the others), only that change's row, and for
    // a row added or removed those after it; after anything else (the rows
    // read again), every row. Rows shown from a line being typed, rows new
    // to the grid, the edited row and the current one are always looked at:
    // a line more costs its own rows, not the order's other lines.
    using Tipo = TRegistroEditavel::TMudanca::TTipo;
    const TRegistroEditavel::TMudanca& mudanca = l.UltimaMudanca();
    std::vector<int> olhar;
    if (m_geracaoMostrada != l.Geracao()) {
      const bool umaMudanca =
          m_geracaoMostrada != 0 && mudanca.Anterior == m_geracaoMostrada && mudanca.Tipo != Tipo::Leitura;
      const int desde = umaMudanca ? std::max(0, mudanca.Linha - 1) : 0;
      const int ate = umaMudanca && mudanca.Tipo == Tipo::Edicao ? desde : salvas - 1;
      for (int n = desde; n <= ate; ++n) olhar.push_back(n);
    }
    olhar.insert(olhar.end(), m_linhasSemValores.begin(), m_linhasSemValores.end());
    for (int n = linhasAntes; n < total; ++n) olhar.push_back(n);
    olhar.push_back(linhaAtual);
    olhar.push_back(editada);
    std::sort(olhar.begin(), olhar.end());
    olhar.erase(std::unique(olhar.begin(), olhar.end()), olhar.end());
    m_linhasSemValores.clear();
    for (const int n : olhar) {
      if (n < 0 || n >= salvas) continue;
      c.SetRecNo(n + 1);
      auto& mostrada = m_linhasMostradas[size_t(n)];
      if (n == editada) {
        mostrada.clear();
        m_linhasSemValores.push_back(n);
        mostrarLinha(n, doRegistro(), l.Texto(QStringLiteral("converte")), l.Texto(QStringLiteral("tipo")));
        continue;
      }
      // The current row may hold what was typed into a cell: always written.
      if (n != linhaAtual && DbgVenda->item(n, 0) && mesmaLinha(mostrada)) continue;
      std::vector<QVariant> v;
      v.reserve(indices.size());
      for (size_t k = 0; k + 2 < indices.size(); ++k) v.push_back(valorDe(indices[k]));
      mostrarLinha(n, v, valorDe(indices[indices.size() - 2]).toString(), valorDe(indices.back()).toString());
      mostrada.clear();
      for (const int i : indices) mostrada.push_back(bytesDe(i));
    }
    c.SetRecNo(recnoAtual);
    if (l.Novo()) {
      m_linhasMostradas[size_t(total - 1)].clear();
      m_linhasSemValores.push_back(total - 1);
      mostrarLinha(total - 1, doRegistro(), l.Texto(QStringLiteral("converte")), l.Texto(QStringLiteral("tipo")));
    }
  } else {
    m_linhasSemValores.clear();
  }
  m_geracaoMostrada = l.Geracao();
  int atual = l.Novo() ? total - 1 : (salvas > 0 ? recnoAtual - 1 : -1);
  if (linhaAtual >= 0 && linhaAtual < total && !l.Editando()) atual = linhaAtual;
  // Moving the grid's current cell costs the grid a walk through its rows:
  // only when it moves.
  if (atual >= 0 && (atual != linhaAtual || colunaAtual != DbgVenda->currentColumn()))
    DbgVenda->setCurrentCell(atual, colunaAtual);
  for (int k = 0; k < Colunas.size(); ++k)
    if (QTableWidgetItem* h = DbgVenda->horizontalHeaderItem(k)) {
      // A title's font set again, even unchanged, has the grid measure all
      // its titles and lay itself out anew.
      QFont f = h->font();
      if (f.bold() == (k == ColunaOrdem)) continue;
      f.setBold(k == ColunaOrdem);
      h->setFont(f);
    }
  const bool servico = l.Ativo() && !l.Vazio();
  // Set only when it differs: the text box lays its whole text out again.
  const QString detalhada = servico || l.Novo() ? l.Texto(QStringLiteral("detalhada")) : QString();
  if (DBDetalhada->toPlainText() != detalhada) DBDetalhada->setPlainText(detalhada);
  DbInicio->setText(servico || l.Novo() ? itensTexto(l.Campo(QStringLiteral("inicioservico")), QStringLiteral("inicioservico"))
                                        : QString());
  DbFim->setText(servico || l.Novo() ? itensTexto(l.Campo(QStringLiteral("terminoservico")), QStringLiteral("terminoservico"))
                                     : QString());
  DbgVenda->setUpdatesEnabled(true);
  m_preenchendo = false;
}

TOficinaServico::CorCelula TOficinaServico::CorDaCelula(int linha, int coluna) const {
  // The line class and kind are not columns of the grid: read from the rows.
  QString converte, tipo;
  const TRegistroEditavel& l = m_db->OsDetalhe;
  if (l.Ativo()) {
    TConsulta& q = const_cast<TConsulta&>(l.Consulta);
    if (l.Novo() && linha == DbgVenda->rowCount() - 1) {
      converte = l.Texto(QStringLiteral("converte"));
      tipo = l.Texto(QStringLiteral("tipo"));
    } else if (linha < q.RecordCount()) {
      const int antes = q.RecNo();
      q.SetRecNo(linha + 1);
      converte = LerTexto(q, QStringLiteral("converte"));
      tipo = LerTexto(q, QStringLiteral("tipo"));
      q.SetRecNo(antes);
    }
  }
  const int k = ColunaDoCampo(QStringLiteral("codigo"));
  QTableWidgetItem* codigo = k >= 0 ? DbgVenda->item(linha, k) : nullptr;
  return itensCor(codigo && !codigo->text().isEmpty(), converte, tipo,
                  DbgVenda->hasFocus() && linha == DbgVenda->currentRow() && coluna == DbgVenda->currentColumn(),
                  CampoDaColuna(coluna) == QLatin1String("total"));
}

// ---------------------------------------------------------------------------
// Entering the grid, new lines

void TOficinaServico::DbgVendaEnter() {
  TOficinaDb& db = *m_db;
  const bool orcamento = db.Os.Texto(QStringLiteral("tipo")) != QLatin1String("0");
  ImIncluir->setEnabled(direito(orcamento ? QStringLiteral("oficinaorcamentoincluiritens")
                                          : QStringLiteral("servicoitensincluir")));
  ImIncluir->setVisible(ImIncluir->isEnabled());
  // The header is saved before its lines are typed; saving it reads the
  // order again, which gives the keys to "Data": the grid entered (by a
  // click or a key) keeps them.
  const bool cabecalhoPendente = db.Os.Ativo() && db.Os.Editando();
  if (!GravarCabecalhoDigitado()) return;
  if (cabecalhoPendente && !DbgVenda->hasFocus()) DbgVenda->setFocus(Qt::OtherFocusReason);
  if (db.Veiculos.Ativo() && db.Veiculos.Editando()) db.Veiculos.Cancelar();
  TabelaAtual = Tabela::OsDetalhe;
  if (DbgVenda->rowCount() > 0 && !db.OsDetalhe.Editando())
    DbgVenda->setCurrentCell(std::max(0, DbgVenda->currentRow()), orcamento ? 0 : 1);
  m_colunaInicial = orcamento ? 0 : 1;
}

void TOficinaServico::InicioEnter() {
  TOficinaDb& db = *m_db;
  if (db.Os.Ativo() && db.Os.Editando()) db.GravarCabecalho();
  TabelaAtual = Tabela::OsDetalhe;
}

bool TOficinaServico::acrescentarLinha() {
  TRegistroEditavel& l = m_db->OsDetalhe;
  if (l.Editando()) return true;
  m_incluindo = true;
  const bool ok = l.Inserir();
  m_incluindo = false;
  MostrarItens();
  if (ok) SelecionarColuna(m_colunaInicial == 0 ? QStringLiteral("codigo") : QStringLiteral("descricao"));
  return ok && l.Editando();
}

void TOficinaServico::IncluirClick() {
  if (!ImIncluir->isEnabled() || !ImIncluir->isVisible()) return;
  TOficinaDb& db = *m_db;
  if (!db.OsDetalhe.Ativo()) {
    avisar(usuario() + QStringLiteral(", defina primeiro qual a ordem de serviço / Orçamento !!!"),
           QStringLiteral("Operação Incorreta"), QStringLiteral("OK"), EdNumero);
    return;
  }
  // A new order's header is saved before its first line opens: saving it
  // on the way into the grid would read the order again and drop the line.
  if (!GravarCabecalhoDigitado()) return;
  if (db.OsDetalhe.Editando() && !db.GravarLinha()) return;
  acrescentarLinha();
  DbgVenda->setFocus();
}

// ---------------------------------------------------------------------------
// Typing in the grid

void TOficinaServico::celulaDigitada(const QString& campo, const QString& texto) {
  TRegistroEditavel& l = m_db->OsDetalhe;
  if (!l.Ativo()) return;
  if (!l.Editando()) {
    if (l.Vazio()) {
      // The grid's own first line: only while the include button can be used.
      if (!m_db->AborteInclusao(l) || !acrescentarLinha()) {
        MostrarItens();
        return;
      }
    } else {
      const int linha = DbgVenda->currentRow();
      if (linha >= 0) l.Consulta.SetRecNo(linha + 1);
      if (!l.Editar()) {
        MostrarItens();
        return;
      }
    }
  }
  l.DefinirTexto(campo, texto);
  MostrarItens();
}

void TOficinaServico::aplicarCelulaFechada() {
  if (auto pendente = std::exchange(m_celulaFechada, nullptr)) pendente();
}

void TOficinaServico::enterNaGrade() {
  TRegistroEditavel& l = m_db->OsDetalhe;
  int coluna = DbgVenda->currentColumn();
  int ultima = -1;
  for (int k = 0; k < Colunas.size(); ++k)
    if (!DbgVenda->isColumnHidden(k)) ultima = k;
  if (coluna < ultima) {
    if (CampoDaColuna(coluna) == QLatin1String("descricao") && l.Editando() &&
        l.Texto(QStringLiteral("descricao")).trimmed().isEmpty()) {
      l.Cancelar();
      MostrarItens();
      DbData->setFocus();
      return;
    }
    do ++coluna;
    while (coluna < ultima && DbgVenda->isColumnHidden(coluna));
    if (DbgVenda->currentRow() >= 0) DbgVenda->setCurrentCell(DbgVenda->currentRow(), coluna);
    return;
  }
  if (l.Editando() && !m_db->GravarLinha()) return;
  // The line's write stored the order's total: the header shows it.
  MostrarCabecalho();
  MostrarItens();
  IncluirClick();
}

bool TOficinaServico::teclaGrade(QKeyEvent* k) {
  const QString campo = CampoDaColuna(DbgVenda->currentColumn());
  TRegistroEditavel& l = m_db->OsDetalhe;
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    enterNaGrade();
    return true;
  }
  if (k->key() == Qt::Key_Escape) {
    PerguntarSaida();
    return true;
  }
  if (campo == QLatin1String("codigofornecedor") && !l.Editando() && !k->text().isEmpty()) return true;
  // The grid's own insert (the down arrow past the last line) is not a new line.
  if (k->key() == Qt::Key_Down && DbgVenda->currentRow() == DbgVenda->rowCount() - 1) return true;
  if ((campo == QLatin1String("precovenda") || campo == QLatin1String("precounitario")) && k->text() == QLatin1String(".")) {
    QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, k->modifiers(), QStringLiteral(","));
    QApplication::sendEvent(DbgVenda, &virgula);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Products and kits

bool TOficinaServico::produtoDaLista() {
  hub().Produto.Text.clear();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TListaProdutosCaixa.Mostrar"),
                            {m_db->Os.Texto(QStringLiteral("empresa")), Variaveis ? Variaveis->NomeModulo : QString(),
                             QStringLiteral("N"), QString()});
  return !hub().Produto.Text.trimmed().isEmpty();
}

void TOficinaServico::preencherLinhaComProduto() {
  TRegistroEditavel& l = m_db->OsDetalhe;
  const QString codigo = hub().Produto.Text.trimmed();
  l.DefinirTexto(QStringLiteral("codigo"), codigo);
  MostrarItens();
  SelecionarColuna(QStringLiteral("qtde"));
}

void TOficinaServico::VerProdutosClick() {
  TRegistroEditavel& l = m_db->OsDetalhe;
  if (!l.Ativo() || !produtoDaLista()) return;
  // A saved line keeps what it has: the product goes on a new line.
  if (!l.Novo()) {
    if (l.Editando() && !m_db->GravarLinha()) return;
    if (!acrescentarLinha()) return;
  }
  preencherLinhaComProduto();
}

void TOficinaServico::EstokClick() {
  TRegistroEditavel& l = m_db->OsDetalhe;
  if (!l.Ativo()) {
    EdNumero->setFocus();
    return;
  }
  if (produtoDaLista()) {
    if (l.Novo()) {
      preencherLinhaComProduto();
    } else if (!l.Editando()) {
      if (acrescentarLinha()) preencherLinhaComProduto();
    }
  }
  // The price choice keeps the keys while it is open.
  if (!PnEscolherPreco->isVisible()) DbgVenda->setFocus();
}

void TOficinaServico::ImKitClick() {
  TOficinaDb& db = *m_db;
  if (db.Os.Ativo() && !db.Os.Vazio() && !db.Os.Novo() && Vizinhos().ChamarModulo &&
      Vizinhos().ChamarModulo(QStringLiteral("TKitTmpForm.MontarKit"),
                              {db.Os.Texto(QStringLiteral("empresa")), db.Os.Texto(QStringLiteral("numero")),
                               db.Os.Texto(QStringLiteral("tipo")), db.Os.Texto(QStringLiteral("maquina"))})) {
    db.Os.Atualizar();
    db.MontaDetalhe(ColunaOrdem, CampoOrdem);
  }
  SaidaCupomClick();
}

// ---------------------------------------------------------------------------
// Price tiers

namespace {
// The four tiers as the company's settings hold them now.
struct NivelPreco {
  bool Visivel;
  QString Nome;
  const char* Campo;
};
std::array<NivelPreco, 4> itensNiveisPreco() {
  return {{{VisivelPrecoVenda, NomePrecoVenda, "precovenda"},
           {VisivelPrecoRevenda, NomePrecoRevenda, "precorevenda"},
           {VisivelPrecoPromocao, NomePrecoPromocao, "precopromocao"},
           {VisivelPrecoPromocaoRevenda, NomePrecoPromocaoRevenda, "precopromocaorevenda"}}};
}
}  // namespace

void TOficinaServico::EscolherPreco() {
  PrecoEscolhido->clear();
  QLabel* legendas[4] = {PrecoVenda, PrecoRevenda, PrecoPromocaoVenda, PrecoPromocaoRevenda};
  TConsulta& e = m_db->Estoque;
  const auto kNiveisPreco = itensNiveisPreco();
  for (int i = 0; i < 4; ++i) {
    const double preco = e.Active() && !e.Eof() && e.FindField(QString::fromLatin1(kNiveisPreco[i].Campo))
                             ? e.FieldByName(QString::fromLatin1(kNiveisPreco[i].Campo)).AsFloat()
                             : 0;
    legendas[i]->setText(RegrasTelaOs::LegendaDoPreco(i + 1, kNiveisPreco[i].Visivel, kNiveisPreco[i].Nome, preco));
  }
  PnEscolherPreco->adjustSize();
  PnEscolherPreco->move((width() - PnEscolherPreco->width()) / 2, (height() - PnEscolherPreco->height()) / 2);
  PnEscolherPreco->raise();
  PnEscolherPreco->show();
  PrecoEscolhido->setFocus();
}

bool TOficinaServico::PrecoEscolhidoKeyPress(const QString& texto, bool esc) {
  ReiniciarTempoFilme();
  if (esc) {
    SaidaEscolherPrecoClick();
    return true;
  }
  const int tecla = texto.size() == 1 && texto.at(0) >= QLatin1Char('1') && texto.at(0) <= QLatin1Char('4')
                        ? texto.at(0).digitValue()
                        : 0;
  if (tecla == 0) return false;
  QLabel* legendas[4] = {PrecoVenda, PrecoRevenda, PrecoPromocaoVenda, PrecoPromocaoRevenda};
  TOficinaDb& db = *m_db;
  if (!legendas[tecla - 1]->text().isEmpty()) {
    TRegistroEditavel& l = db.OsDetalhe;
    double preco = 0;
    bool achou = false;
    try {
      TConsulta produto(&hub().VarnelRede);
      achou = TOficinaDados(hub().VarnelRede)
                  .AbrirProduto(produto, QStringLiteral("codigo"), l.Texto(QStringLiteral("codigo")),
                                db.Os.Texto(QStringLiteral("empresa")));
      if (achou) preco = produto.FieldByName(QString::fromLatin1(itensNiveisPreco()[tecla - 1].Campo)).AsFloat();
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
    }
    if (achou && l.Editando()) l.DefinirTexto(QStringLiteral("precovenda"), RotinasNumero::TextoGeral(preco));
  }
  SaidaEscolherPrecoClick();
  return true;
}

void TOficinaServico::SaidaEscolherPrecoClick() {
  PnEscolherPreco->hide();
  MostrarItens();
  DbgVenda->setFocus();
  SelecionarColuna(QStringLiteral("qtde"));
}

// ---------------------------------------------------------------------------
// Order, service start and end

void TOficinaServico::DbgVendaTitleClick(int coluna) {
  if (coluna < 0 || coluna >= Colunas.size() || !m_db->OsDetalhe.Ativo() || m_db->OsDetalhe.Editando()) return;
  ColunaOrdem = coluna;
  CampoOrdem = Colunas[coluna].Campo;
  m_db->MontaDetalhe(ColunaOrdem, CampoOrdem);
}

void TOficinaServico::DbInicioDblClick() {
  TRegistroEditavel& l = m_db->OsDetalhe;
  if (!l.Ativo() || (l.Vazio() && !l.Novo()) || !l.Texto(QStringLiteral("inicioservico")).isEmpty()) return;
  if (!l.Editando() && !l.Editar()) return;
  l.DefinirValor(QStringLiteral("inicioservico"), QDateTime::currentDateTime());
  MostrarItens();
}

void TOficinaServico::DbFimDblClick() {
  TRegistroEditavel& l = m_db->OsDetalhe;
  if (!l.Ativo() || (l.Vazio() && !l.Novo())) return;
  if (l.Texto(QStringLiteral("inicioservico")).isEmpty()) {
    avisar(usuario() + QStringLiteral(", não é possível concluir o serviço sem antes ter colocado a data do início !!!"),
           QStringLiteral("Operação Incorreta"), QStringLiteral("OK"), DbInicio);
    return;
  }
  if (!l.Texto(QStringLiteral("terminoservico")).isEmpty()) return;
  if (!l.Editando() && !l.Editar()) return;
  l.DefinirValor(QStringLiteral("terminoservico"), QDateTime::currentDateTime());
  MostrarItens();
}
