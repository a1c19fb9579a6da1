/*
 * Builds the pump sale screen on top of TMovimentoLume, supplying its column sets, its
 * recalculation rules and the checks made before and after a sale is stored. A panel of edits is
 * added under the header grid, mostly for columns the grid keeps hidden. painelDoCabecalho copies
 * the current sale into that panel, and painelMudou writes a changed edit back into the matching
 * grid cell, so the grid remains the single way in. CampoCabecalho keeps readings, litres, price
 * and total in step while the user types, and AntesGravarCabecalho settles the litres from the two
 * readings.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "fuel/regras/movimento_lume_regras.h"
#include "fuel/telas/movimento_lume.h"
#include "platform/banco.h"
#include "reports/generico01.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
using RegrasMovimentoLume::TotalPista;

// QPointer turns null by itself when the window is destroyed, so AbrirPistaMovimento can test it
// without any reset code in the screen.
QPointer<TPistaMovimento> PistaMovimento;

namespace {


// The difference between readings wins over the litres field whenever the end lies above the
// start. With 1000 and 1040 the result is 40 even if TotalLitros still says 35; with an end of 0
// the 35 is used.
double litrosPista(const TCabecalhoLume& c) {
  return c.FimLitros > c.InicioLitros ? c.FimLitros - c.InicioLitros : c.TotalLitros;
}

}  // namespace

// Montar comes before the additions below, which dereference m_barra, m_corpo and both grids.
// Since it is called from this constructor and not from the base one, virtual calls made inside it
// reach the overrides of this class.
TPistaMovimento::TPistaMovimento(QWidget* parent) : TMovimentoLume(QStringLiteral("1"), parent) {
  setObjectName(QStringLiteral("PistaMovimento"));
  setWindowTitle(QStringLiteral("Venda de Combustíveis"));
  Montar();
  BtBoleto = new QToolButton(m_barra);
  BtBoleto->setObjectName(QStringLiteral("BtBoleto"));
  BtBoleto->setText(QStringLiteral("Boleto"));
  BtBoleto->setToolTip(QStringLiteral("Emitir Boleto Bancário"));
  BtBoleto->setFocusPolicy(Qt::NoFocus);
  auto* barra = static_cast<QBoxLayout*>(m_barra->layout());
  // Placed ahead of the last three items of the toolbar. The position is counted from the end, so
  // buttons added at the start do not move it, but items added at the end do.
  barra->insertWidget(barra->count() - 3, BtBoleto);
  connect(BtBoleto, &QToolButton::clicked, this, [this] { BtBoletoClick(); });
  for (QTableWidget* g : {DbgMovimento, DbgMovDet})
    g->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section{background:black;color:yellow}"));

  // The entry panel under the header grid, on the same header row.
  PNForm = new QFrame(m_corpo);
  PNForm->setObjectName(QStringLiteral("PNForm"));
  PNForm->setFrameShape(QFrame::Panel);
  auto* f = new QGridLayout(PNForm);
  // The member pointer comes in by reference, so the caller's field receives the new widget. Label
  // and edit share a grid column, label in row 0 and edit in row 1.
  const auto edit = [&](QLineEdit*& e, const char* nome, const char* rotulo, int coluna) {
    e = new QLineEdit(PNForm);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    f->addWidget(new QLabel(QString::fromUtf8(rotulo), PNForm), 0, coluna);
    f->addWidget(e, 1, coluna);
  };
  // Table and field names are joined into the SQL as plain text, so they must stay literals
  // written in this constructor and not come from user input. The table name is lowered first:
  // "Vendedor" is queried as vendedor.
  const auto lista = [&](QComboBox*& c, const char* nome, const char* rotulo, int coluna, const char* tabela,
                         const char* campo) {
    c = new QComboBox(PNForm);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(true);
    c->installEventFilter(this);
    f->addWidget(new QLabel(QString::fromUtf8(rotulo), PNForm), 0, coluna);
    f->addWidget(c, 1, coluna);
    // The blank first entry lets a sale have no choice made in this list.
    c->addItem(QString());
    // A failed query is ignored on purpose: the list keeps its blank entry and whatever was read
    // so far, and since the combo is editable the value can still be typed.
    try {
      TConsulta q(&hub().VarnelRede);
      q.SetSQL(QStringLiteral("select distinct ") + QString::fromLatin1(campo) + QStringLiteral(" from ") +
               QString::fromLatin1(tabela).toLower() + QStringLiteral(" order by 1"));
      q.Open();
      for (; !q.Eof(); q.Next()) c->addItem(q.Fields(0).AsString());
    } catch (const ErroBanco&) {
    }
  };
  edit(EdNumero, "EdNumero", "Número Venda", 0);
  // Display only. It is also left out of the connections below and of the table in painelMudou, so
  // nothing typed here could reach the sale.
  EdNumero->setEnabled(false);
  EdNumero->setStyleSheet(QStringLiteral("background:silver"));
  edit(EdInicioLitros, "EdInicioLitros", "Litros Inicio", 1);
  edit(EdFimLitros, "EdFimLitros", "Litros Fim", 2);
  lista(CbNatureza, "CbNatureza", "Natureza", 3, "natureza", "codigo");
  lista(CbVendedor, "CbVendedor", "Vendedor", 4, "Vendedor", "Nome");
  edit(EdAcrescimo, "EdAcrescimo", "Out Despesas", 5);
  edit(EdClassificacao, "EdClassificacao", "Class Fiscal", 6);
  edit(EdCupom, "EdCupom", "Cupom", 7);
  static_cast<QVBoxLayout*>(m_corpo->layout())->insertWidget(1, PNForm);
  // editingFinished comes on Enter or on loss of focus, not at each keystroke, so the totals are
  // worked out once per finished value. Qt cuts these connections when the context object is
  // destroyed.
  for (QLineEdit* e : {EdInicioLitros, EdFimLitros, EdAcrescimo, EdClassificacao, EdCupom})
    connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, e] { painelMudou(e); });
  // QComboBox has no editingFinished of its own, so the signal is taken from its inner line edit.
  // That edit exists only because lista made the combo editable.
  for (QComboBox* c : {CbNatureza, CbVendedor})
    connect(c->lineEdit(), &QLineEdit::editingFinished, m_fim.Contexto(), [this, c] { painelMudou(c); });
}

// The order of this list matters beyond the display, because the settings after it address columns
// by position. A column inserted in the middle shifts each later index and those numbers must
// follow.
std::vector<TColunaLume> TPistaMovimento::ColunasCabecalho() const {
  std::vector<TColunaLume> c{
      TColunaLume::De("Numero", "Número", -1).Oculta(),
      TColunaLume::De("Empresa", "Empresa [ F3 ]").ComF3("Empresa", "Descricao", "Relação de Empresas"),
      TColunaLume::De("Data", "Data", -2),
      TColunaLume::De("statusabastecimento", "Status"),
      TColunaLume::De("NF", "N.Fiscal"),
      TColunaLume::De("Serie", "Série"),
      TColunaLume::De("Cupom", "Cupom", -1).Oculta(),
      TColunaLume::De("Bomba", "Bico [ F3 ]").ComF3("Bomba", "Nome", "Relação de Bicos", "tanque"),
      TColunaLume::De("Cliente", "Cliente [F3]  Preço [F4] ").ComF3("Cliente", "Fantasia", "Relação de Clientes"),
      TColunaLume::De("Placa", "Placa [ F3 ]").ComF3("Veiculos", "Placa", "Relação de Veiculos por Cliente"),
      TColunaLume::De("Km", "Km"),
      TColunaLume::De("Funcionario", "Funcionário [ F3 ]").ComF3("Vendedor", "Nome", "Relação de Funcionários"),
      TColunaLume::De("InicioLitros", "Início Litros", 3).Oculta(),
      TColunaLume::De("FimLitros", "Fim Litros", 3).Oculta(),
      TColunaLume::De("TotalLitros", "Litros", 3),
      TColunaLume::De("PrecoLitro", "R$ Litro", 4),
      TColunaLume::De("DescontoTotal", "Desc", 2),
      TColunaLume::De("Total", "R$ Total", 2),
      TColunaLume::De("Tanque", "Tanque", -1).Oculta(),
      TColunaLume::De("AcrescimoTotal", "Out Despesas", 2).Oculta(),
      TColunaLume::De("ClassificacaoFiscal", "Class Fiscal", -1).Oculta(),
      TColunaLume::De("Natureza", "Natureza [F3]", -1).Oculta().ComF3("Natureza", "Codigo", "Natureza da Operação",
                 "Descricao")};
  // Position 7 is Bomba and 8 is Cliente. Cliente also gets a second search, on F4, which lists
  // the price rows of a customer.
  c[7].Maiuscula = c[8].Maiuscula = true;
  c[8].TabelaF4 = QStringLiteral("preco");
  c[8].ColunaF4 = QStringLiteral("Cliente");
  c[8].TituloF4 = QStringLiteral("Preço de Cliente");
  c[8].ExtraF4 = QStringLiteral("Desconto,Preco");
  // Positions 12, 13, 16 and 17 are InicioLitros, FimLitros, DescontoTotal and Total.
  for (size_t i : {size_t(12), size_t(13), size_t(16), size_t(17)}) c[i].Virgula = true;
  return c;
}

std::vector<TColunaLume> TPistaMovimento::ColunasLinha() const {
  std::vector<TColunaLume> c{TColunaLume::De("bomba", "Bico [ F3 ]").ComF3("Bomba", "Nome", "Relação de Bicos", "tanque"),
                             TColunaLume::De("iniciolitros", "Litros Inicio", 3),
                             TColunaLume::De("fimlitros", "Litros Fim", 3),
                             TColunaLume::De("Data", "Data", -3),
                             TColunaLume::De("TotalLitros", "Total Litros", 3),
                             TColunaLume::De("Total", "R$ Total ", 2),
                             TColunaLume::De("Tanque", "Tanque [ F3 ]", -1).Oculta()};
  // Positions here are 0 for bomba, 5 for Total and 6 for Tanque. Tanque is read only because
  // CampoLinha fills it from the nozzle.
  c[0].Maiuscula = true;
  c[5].Virgula = true;
  c[6].SoLeitura = true;
  return c;
}

QStringList TPistaMovimento::Direitos() const {
  return {QStringLiteral("VendasIncluir"), QStringLiteral("VendasExcluir"), QStringLiteral("VendasImprimir"),
          QStringLiteral("VendasAlterar")};
}

// Both lookups go by column name, so they survive a change of column order, unlike the numeric
// indexes in the column lists.
int TPistaMovimento::ColunaGravaCab() const { return ColunaCab(QStringLiteral("Total")); }
int TPistaMovimento::ColunaGravaLin() const { return ColunaLin(QStringLiteral("Total")); }

void TPistaMovimento::NovoCabecalho(TCabecalhoLume&) {
  StatusPainel[3]->clear();
  // The cursor starts on the company only when that column is shown. With a single company it
  // starts on the invoice number, passing over date and status.
  SelecionarCab(DbgMovimento->isColumnHidden(ColunaCab(QStringLiteral("Empresa"))) ? QStringLiteral("NF")
                                                                                  : QStringLiteral("Empresa"));
}

// Recalculates the sale after one field changed. The record must already hold the new value, and
// campo must come in lower case because the comparisons are case sensitive. False is returned only
// when a customer is refused and the row undone; a database error is reported and the edit stands.
bool TPistaMovimento::CampoCabecalho(TCabecalhoLume& c, const QString& campo, const QString& texto) {
  try {
    if (campo == QLatin1String("bomba")) {
      // Choosing a nozzle brings its meter mark as the start reading, with its tank and price, and
      // then the total is redone. An unknown nozzle leaves the sale as it was.
      if (const auto b = m_dados.Bico(c.Bomba)) {
        c.InicioLitros = b->MarcaLitros;
        c.Tanque = b->Tanque;
        c.PrecoLitro = b->Preco;
        c.Total = TotalPista(litrosPista(c), c.PrecoLitro, c.DescontoTotal, c.AcrescimoTotal);
      }
    } else if (campo == QLatin1String("fimlitros")) {
      // An end reading of zero counts as not filled in and leaves the total alone.
      if (c.FimLitros > 0) c.Total = TotalPista(c.FimLitros - c.InicioLitros, c.PrecoLitro, c.DescontoTotal, c.AcrescimoTotal);
    } else if (campo == QLatin1String("totallitros")) {
      if (c.TotalLitros > 0) {
        // Typed litres are turned into an end reading, since the readings rule in litrosPista and
        // at saving. A start of 1000 and 40 litres give an end of 1040.
        c.FimLitros = c.InicioLitros + c.TotalLitros;
        c.Total = TotalPista(c.TotalLitros, c.PrecoLitro, c.DescontoTotal, c.AcrescimoTotal);
      }
    } else if (campo == QLatin1String("precolitro")) {
      if (c.PrecoLitro > 0) {
        // With no customer the lookup is skipped and the typed price is accepted. A customer
        // without a price row is treated the same way.
        if (const auto p = c.Cliente.isEmpty() ? std::nullopt : m_dados.PrecoCliente(c.Cliente)) {
          // The customer's price row holds; the typed price is not taken.
          if (p->ClientePreco > 0 && c.PrecoLitro != p->Preco)
            MostrarMensagem(QStringLiteral("Preço de Venda tem que ser igual ao Cadastrado na Tabela de Preço de Cliente !!!"),
                            kAtencao, QStringLiteral("ERRO"));
          // The earlier price returns whether or not the message was shown, so Total needs no new
          // calculation in this branch.
          c.PrecoLitro = m_anterior.PrecoLitro;
        } else {
          c.Total = TotalPista(litrosPista(c), c.PrecoLitro, c.DescontoTotal, c.AcrescimoTotal);
        }
      }
    } else if (campo == QLatin1String("total")) {
      // Works backwards: the money typed becomes litres, and these move the end reading.
      // TotalLitros is not touched here; AntesGravarCabecalho derives it again from the readings.
      if (c.Total > 0)
        c.FimLitros = c.InicioLitros + RegrasMovimentoLume::LitrosDoTotal(c.Total, c.PrecoLitro, c.DescontoTotal, c.AcrescimoTotal);
    } else if (campo == QLatin1String("descontototal") || campo == QLatin1String("acrescimototal")) {
      c.Total = TotalPista(litrosPista(c), c.PrecoLitro, c.DescontoTotal, c.AcrescimoTotal);
    } else if (campo == QLatin1String("nf")) {
      if (!texto.isEmpty()) c.Status = QStringLiteral("EMITIDA NF");
    } else if (campo == QLatin1String("cliente") && !c.Cliente.isEmpty()) {
      // The nozzle must come first because it supplies the price per litre from which the
      // customer's own price is worked out further down.
      if (c.Bomba.trimmed().isEmpty()) {
        Erro(QStringLiteral(" só é possível lançar o Cliente depois de definir o Bico !!!"));
        DesfazerCabecalho();
        return false;
      }
      // Only a limit below zero blocks the sale. A customer with no limit on record passes, and so
      // does a limit of exactly 0.
      if (const auto limite = m_dados.LimiteCredito(c.Cliente); limite && *limite < 0) {
        Erro(QStringLiteral("Cliente com Crédito negativo não pode Efetivar Venda!!!"), nullptr, false);
        DesfazerCabecalho();
        return false;
      }
      if (const auto p = m_dados.PrecoCliente(c.Cliente)) {
        c.PrecoLitro = RegrasMovimentoLume::PrecoDoCliente(c.PrecoLitro, p->Preco, p->Desconto);
        c.Total = TotalPista(litrosPista(c), c.PrecoLitro, c.DescontoTotal, c.AcrescimoTotal);
      }
    }
  } catch (const ErroBanco& e) {
    // The failure is shown but the method still returns true, so what the user typed is kept.
    Erro(e.Mensagem, nullptr, false);
  }
  return true;
}

// Only the nozzle of a line has consequences, and a blank one is accepted. A known nozzle fills
// the tank; otherwise the cell is emptied, selected again and false returned.
bool TPistaMovimento::CampoLinha(TLinhaLume& l, const QString& campo) {
  if (campo != QLatin1String("bomba") || l.Bomba.isEmpty()) return true;
  std::optional<TBicoPista> b;
  try {
    b = m_dados.Bico(l.Bomba);
  } catch (const ErroBanco& e) {
    Erro(e.Mensagem, nullptr, false);
  }
  if (b) {
    l.Tanque = b->Tanque;
    return true;
  }
  Erro(QStringLiteral("Bomba [ ") + l.Bomba + QStringLiteral(" ] não existe, Verifique."), nullptr, false);
  l.Bomba.clear();
  SelecionarLin(campo);
  return false;
}

// Last checks before a sale is stored. The first failure ends the method with false, with a
// message shown or the registration declined, and the cursor goes to the field concerned. A
// database error also refuses, since the checks could not be completed.
bool TPistaMovimento::AntesGravarCabecalho(TCabecalhoLume& c) {
  // Returns false in every case, so a check can report, move the cursor and leave in one
  // statement. Texts that open with a comma are written to follow the user's name, which is why
  // the date message passes false.
  const auto recusa = [this](const QString& texto, const char* campo, bool comApelido = true) {
    Erro(texto, nullptr, comApelido);
    SelecionarCab(QString::fromLatin1(campo));
    return false;
  };
  try {
    if (c.Cliente.trimmed().isEmpty()) return recusa(QStringLiteral(", Cliente não pode Ficar em Branco !!!"), "Cliente");
    if (!m_dados.Existe("Cliente", "Fantasia", c.Cliente)) {
      // An unknown customer can be registered on the spot. Saving goes on only if the answer is
      // SIM, the module hook is set and the hook returns true; the order of the tests keeps an
      // empty hook from being called.
      if (MostrarMensagem(QStringLiteral("Cliente não Cadastrado deseja Cadastrar ?"), kAtencao, QStringLiteral("?")) !=
              QLatin1String("SIM") ||
          !Vizinhos().ChamarModulo ||
          !Vizinhos().ChamarModulo(QStringLiteral("TCadastroCliente.EditarCliente"), {c.Cliente, c.Empresa})) {
        SelecionarCab(QStringLiteral("Cliente"));
        return false;
      }
    }
    // The company is demanded only while its column is visible, because otherwise the user would
    // have no cell to fill.
    if (!DbgMovimento->isColumnHidden(ColunaCab(QStringLiteral("Empresa"))) && c.Empresa.trimmed().isEmpty())
      return recusa(QStringLiteral(", A Empresa não pode ficar em Branco !!!"), "Empresa");
    if (!c.Data.isValid()) return recusa(QStringLiteral("A Data não pode ficar em Branco !!!"), "Data", false);
    if (c.Funcionario.trimmed().isEmpty())
      return recusa(QStringLiteral(", Nome do Funcionário não pode Ficar em Branco !!!"), "Funcionario");
    // A blank invoice number is not compared. The record number goes along so that this sale can
    // be told apart from the others.
    if (!c.NF.trimmed().isEmpty() && m_dados.NotaRepetida(c.NF, c.Recno))
      return recusa(QStringLiteral(", a nota fiscal [") + c.NF + QStringLiteral("] série [") + c.Serie +
                        QStringLiteral("] já foi lançada, Verifique."),
                    "NF");
  } catch (const ErroBanco& e) {
    Erro(e.Mensagem, DbgMovimento, false);
    return false;
  }
  // Equal readings are refused too, so a sale of zero litres is not stored.
  if (c.InicioLitros >= c.FimLitros) {
    Erro(QStringLiteral(", A quantidade de Litros Final não pode ser igual ou menor que a Inicial !!!"), EdFimLitros);
    return false;
  }
  // The stored litres come from the readings and replace whatever the field held: 1000 to 1040
  // stores 40.
  c.TotalLitros = c.FimLitros - c.InicioLitros;
  return true;
}

// Runs with the outcome of the save and can only warn. A missing nozzle is reported and its cell
// selected, but the stored sale is not taken back.
void TPistaMovimento::DepoisGravarCabecalho(TCabecalhoLume& c, const TMovimentoLumeDados::Gravacao& g) {
  if (g.BicoInexistente) {
    Erro(QStringLiteral("Bomba [ ") + c.Bomba + QStringLiteral(" ] não existe, Verifique."), nullptr, false);
    SelecionarCab(QStringLiteral("Bomba"));
  }
  StatusPainel[3]->clear();
}

// Finds the unit through the tank, whose key CampoCabecalho copied from the nozzle. An empty
// result after either refusal means the user has already been told why. Database errors pass on to
// the caller.
QString TPistaMovimento::UnidadeNota(const TCabecalhoLume& c) {
  if (!m_dados.Bico(c.Bomba)) {
    RecusaNota(apelido() + QStringLiteral(", Bico não Encontrado !!!"));
    return QString();
  }
  const auto t = m_dados.Tanque(c.Tanque);
  if (!t) {
    RecusaNota(apelido() + QStringLiteral(", Produto da Bomba não Encontrado !!!"));
    return QString();
  }
  return t->Unidade;
}

void TPistaMovimento::RecusaNota(const QString& texto) {
  MostrarMensagem(texto, kAtencao, QStringLiteral("ERRO"));
  DbgMovimento->setFocus();
}

// Passes the sale's values to the invoice step through shared state: the customer name in the hub
// and the amounts in the local dadosnf table. The update has no where clause, so it reaches each
// row there. DepoisNota clears the name again.
void TPistaMovimento::AntesNota(const TCabecalhoLume& c) {
  TFormProceda& p = hub();
  p.NomeCliente.Text = c.Cliente;
  TConsulta w(&p.VarnelLocal);
  w.SetSQL(QStringLiteral("update dadosnf set OUTRASDESPESAS=:a,VALORPRODUTOS=:t,VALORTOTAL=:t2"));
  w.ParamByName(QStringLiteral("a")) = c.AcrescimoTotal;
  w.ParamByName(QStringLiteral("t")) = c.Total;
  w.ParamByName(QStringLiteral("t2")) = c.Total;
  w.ExecSQL();
}

void TPistaMovimento::DepoisNota() { hub().NomeCliente.Text.clear(); }

bool TPistaMovimento::BtBoletoClick() {
  TCabecalhoLume* c = Atual();
  // The instalments are read again before the test, so payments changed since the sale was shown
  // are counted.
  RelerParcelas();
  if (!c || m_parc.empty()) {
    MostrarMensagem(apelido() + QStringLiteral(", Não existem pagamentos associados, impossível emitir boleto."),
                    kAtencao, QStringLiteral("Erro"));
    DbgMovimento->setFocus();
    return false;
  }
  try {
    // The boleto module is called with a flag and not with the sale, so the data must have been
    // prepared before it opens. A failure here stops short of opening it.
    m_dados.PrepararBoletos(hub().Tmp, *c, m_parc);
  } catch (const ErroBanco& e) {
    Erro(QStringLiteral(", os boletos não foram preparados: ") + e.Mensagem, DbgMovimento);
    return false;
  }
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TBoletoBancario"), {QStringLiteral("N")});
  if (DbgRecPag->rowCount() > 0) DbgRecPag->setCurrentCell(0, 0);
  return true;
}

void TPistaMovimento::Listagem(TGenerico01& g) {
  const QString moeda = hub().Moeda.Text;
  g.TituloPrincipal->setText(QStringLiteral("Vendas de Combustível"));
  // Widths that hold the document numbers, dates and titles whole.
  const struct {
    const char *Titulo, *Campo;
    int Largura;
    Qt::Alignment Alinhamento;
  } colunas[] = {{"Número", "numero", 108, Qt::AlignHCenter},  {"Data", "data", 56, Qt::AlignLeft},
                 {"N.Fiscal", "nf", 54, Qt::AlignLeft},        {"Cupom", "cupom", 48, Qt::AlignLeft},
                 {"Cliente", "cliente", 96, Qt::AlignLeft},   {"Vendedor", "funcionario", 56, Qt::AlignLeft},
                 {"Início Litros", "iniciolitros", 76, Qt::AlignRight}, {"Fim Litros", "fimlitros", 64, Qt::AlignRight},
                 {"Total Litros", "totallitros", 72, Qt::AlignRight}};
  // Columns are numbered from 1. The table fills 1 to 9 and leaves n at 10, so price and total
  // become 10 and 11. Only column 2, the date, gets a format.
  int n = 1;
  for (const auto& k : colunas) {
    g.DefinirColuna(n, QString::fromUtf8(k.Titulo), k.Largura, QString::fromLatin1(k.Campo), k.Alinhamento,
                    n == 2 ? QStringLiteral("dd/MM/yy") : QString());
    ++n;
  }
  g.DefinirColuna(n++, moeda + QStringLiteral(" Litro"), 50, QStringLiteral("precolitro"), Qt::AlignRight);
  g.DefinirColuna(n, moeda + QStringLiteral(" Total"), 58, QStringLiteral("total"), Qt::AlignRight);
  TGenerico01::Soma litros;
  litros.Rotulo = QStringLiteral("Total...:");
  litros.ColunaRotulo = 7;
  litros.Campo = QStringLiteral("totallitros");
  // These numbers refer to the order above: 9 is the litres, 11 the total, and the label sits
  // under 7. Adding or moving a column means changing them as well.
  litros.ColunaSoma = 9;
  litros.Casas = 3;
  TGenerico01::Soma valor;
  valor.Campo = QStringLiteral("total");
  valor.ColunaSoma = 11;
  g.Somas = {litros, valor};
}

void TPistaMovimento::CabecalhoMostrado() { painelDoCabecalho(); }

void TPistaMovimento::painelDoCabecalho() {
  // The panel is created after Montar, so a call arriving while the base is still being assembled
  // has nothing to fill.
  if (!PNForm) return;
  const TCabecalhoLume* c = Atual();
  const TCabecalhoLume vazio;
  // With no current sale a blank record is shown, which empties the fields instead of leaving the
  // previous sale's values in them.
  const TCabecalhoLume& h = c ? *c : vazio;
  // Zero is shown as an empty field. Setting text from code does not raise editingFinished, so
  // filling the panel does not come back through painelMudou.
  const auto numero = [](double v) { return v ? RotinasNumero::TextoAgrupado(v, 3, 15) : QString(); };
  EdNumero->setText(h.Numero);
  EdInicioLitros->setText(numero(h.InicioLitros));
  EdFimLitros->setText(numero(h.FimLitros));
  CbNatureza->setEditText(h.Natureza);
  CbVendedor->setEditText(h.Funcionario);
  EdAcrescimo->setText(h.AcrescimoTotal ? RotinasNumero::TextoAgrupado(h.AcrescimoTotal, 2, 15) : QString());
  EdClassificacao->setText(h.ClassificacaoFiscal);
  EdCupom->setText(h.Cupom);
}

// Carries one finished panel edit into the current grid row. The table ties each control to its
// column name, and a control missing from it is ignored. Without a valid row the edit is dropped.
void TPistaMovimento::painelMudou(QWidget* campo) {
  const int linha = DbgMovimento->currentRow();
  if (linha < 0 || linha >= int(m_cab.size())) return;
  const struct {
    QWidget* Controle;
    const char* Campo;
  } ligacoes[] = {{EdInicioLitros, "InicioLitros"}, {EdFimLitros, "FimLitros"},       {CbNatureza, "Natureza"},
                  {CbVendedor, "Funcionario"},      {EdAcrescimo, "AcrescimoTotal"},  {EdClassificacao, "ClassificacaoFiscal"},
                  {EdCupom, "Cupom"}};
  for (const auto& l : ligacoes) {
    if (l.Controle != campo) continue;
    const QString texto = qobject_cast<QComboBox*>(campo) ? static_cast<QComboBox*>(campo)->currentText()
                                                          : static_cast<QLineEdit*>(campo)->text();
    QTableWidgetItem* item = DbgMovimento->item(linha, ColunaCab(QString::fromLatin1(l.Campo)));
    // editingFinished also comes when a field is merely left, so equal text is skipped. Otherwise
    // passing through the panel would count as a change and set off the grid's cellChanged.
    if (item && item->text() != texto) item->setText(texto);
    return;
  }
}

// Keeps to one window: a second request brings the existing one to the front. Nothing opens until
// FormProceda exists, since the screen works through it.
void AbrirPistaMovimento() {
  if (!FormProceda) return;
  if (PistaMovimento) {
    PistaMovimento->show();
    PistaMovimento->raise();
    PistaMovimento->activateWindow();
    return;
  }
  PistaMovimento = new TPistaMovimento;
  PistaMovimento->FormShow();
}
