#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

#include "fuel/regras/movimento_lume_regras.h"
#include "fuel/telas/movimento_lume.h"
#include "platform/banco.h"
#include "reports/generico01.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

QPointer<TCompraCombustivel> CompraCombustivel;


TCompraCombustivel::TCompraCombustivel(QWidget* parent) : TMovimentoLume(QStringLiteral("2"), parent) {
  setObjectName(QStringLiteral("CompraCombustivel"));
  setWindowTitle(QStringLiteral("Compra de Combustíveis"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  Montar();
  BtPisCofins = new QToolButton(m_barra);
  BtPisCofins->setObjectName(QStringLiteral("BtPisCofins"));
  BtPisCofins->setText(QStringLiteral("Pis/Cofins"));
  BtPisCofins->setToolTip(QStringLiteral("Pis e Cofins"));
  BtPisCofins->setFocusPolicy(Qt::NoFocus);
  BtHistorico = new QToolButton(m_barra);
  BtHistorico->setObjectName(QStringLiteral("BtHistorico"));
  BtHistorico->setText(QStringLiteral("Histórico"));
  BtHistorico->setFocusPolicy(Qt::NoFocus);
  auto* barra = static_cast<QBoxLayout*>(m_barra->layout());
  barra->insertWidget(barra->count() - 3, BtPisCofins);
  barra->insertWidget(barra->count() - 3, BtHistorico);
  BtMenuPaf->setVisible(hub().VersaoEspecial.Text == QLatin1String("PAF"));
  connect(BtPisCofins, &QToolButton::clicked, this, [this] { BtPisCofinsClick(); });
  // Light yellow titles with black text.
  for (QTableWidget* g : {DbgMovimento, DbgMovDet})
    g->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section{background:#FFFFE0;color:black}"));
}

std::vector<TColunaLume> TCompraCombustivel::ColunasCabecalho() const {
  std::vector<TColunaLume> c{
      TColunaLume::De("Numero", "Número"),
      TColunaLume::De("Empresa", "Empresa [ F3 ]").ComF3("Empresa", "Descricao", "Relação de Empresas"),
      TColunaLume::De("Data", "Data", -2),
      TColunaLume::De("NF", "N.Fiscal"),
      TColunaLume::De("Natureza", "Natureza [F3]").ComF3("Natureza", "Codigo", "Natureza da Operação", "Descricao"),
      TColunaLume::De("Serie", "Série"),
      TColunaLume::De("Tanque", "Tanque", -1).SoLer(),
      TColunaLume::De("Cliente", "Fornecedor [F3] ").ComF3("Fornec", "Fantasia", "Relação de Fornecedores", "Nome"),
      TColunaLume::De("Funcionario", "Funcionário [ F3 ]").ComF3("Vendedor", "Nome", "Relação de Vendedores"),
      TColunaLume::De("TotalLitros", "Litros", 3).SoLer(),
      TColunaLume::De("Total", "R$ Total", 2).SoLer(),
      TColunaLume::De("DescontoTotal", "R$ Desconto", 2),
      TColunaLume::De("PrecoLitro", "R$ Litro", 4)};
  c[6].Maiuscula = true;
  for (size_t i : {size_t(9), size_t(10), size_t(11)}) c[i].Virgula = true;
  c[11].Visivel = c[12].Visivel = false;
  return c;
}

std::vector<TColunaLume> TCompraCombustivel::ColunasLinha() const {
  std::vector<TColunaLume> c{
      TColunaLume::De("Tanque", "Tanque [ F3 ]").ComF3("Tanque", "Nome", "Relação de Tanques", "material"),
      TColunaLume::De("Data", "Data", -3), TColunaLume::De("TotalLitros", "Total Litros", 3),
      TColunaLume::De("Total", "R$ Total ", 2)};
  c[2].Virgula = c[3].Virgula = true;
  return c;
}

QStringList TCompraCombustivel::Direitos() const {
  return {QStringLiteral("EntradaIncluir"), QStringLiteral("EntradaExcluir"), QStringLiteral("EntradaImprimir"),
          QStringLiteral("EntradaAlterar")};
}

void TCompraCombustivel::NovoCabecalho(TCabecalhoLume&) {
  StatusPainel[3]->clear();
  SelecionarCab(QStringLiteral("Data"));
}

bool TCompraCombustivel::CampoCabecalho(TCabecalhoLume& c, const QString& campo, const QString& texto) {
  static const struct {
    const char *Campo, *Tabela, *Coluna, *Mensagem;
  } kCadastros[] = {{"empresa", "Empresa", "Descricao", ", Empresa não Cadastrada. Verifique !!!"},
                    {"funcionario", "Vendedor", "Nome", ", Vendedor não Cadastrado. Verifique !!!"},
                    {"natureza", "Natureza", "Codigo", ", Natureza não Cadastrada. Verifique !!!"},
                    {"tanque", "tanque", "nome", ", Tanque não Cadastrado. Verifique !!!"}};
  for (const auto& k : kCadastros) {
    if (campo != QLatin1String(k.Campo) || texto.isEmpty()) continue;
    bool achou = false;
    try {
      achou = m_dados.Existe(k.Tabela, k.Coluna, texto);
    } catch (const ErroBanco& e) {
      Erro(e.Mensagem, nullptr, false);
    }
    if (achou) return true;
    Erro(QString::fromUtf8(k.Mensagem));
    if (QString* t = campo == QLatin1String("empresa")       ? &c.Empresa
                     : campo == QLatin1String("funcionario") ? &c.Funcionario
                     : campo == QLatin1String("natureza")    ? &c.Natureza
                                                             : &c.Tanque)
      t->clear();
    SelecionarCab(campo);
    return false;
  }
  if (campo == QLatin1String("totallitros") || campo == QLatin1String("total"))
    if (c.TotalLitros > 0) c.PrecoLitro = RegrasMovimentoLume::PrecoMedio(c.Total, c.TotalLitros);
  return true;
}

bool TCompraCombustivel::CampoLinha(TLinhaLume& l, const QString& campo) {
  if (campo != QLatin1String("tanque") || l.Tanque.isEmpty()) return true;
  bool achou = false;
  try {
    achou = m_dados.Existe("tanque", "nome", l.Tanque);
  } catch (const ErroBanco& e) {
    Erro(e.Mensagem, nullptr, false);
  }
  if (achou) return true;
  Erro(QStringLiteral(", Tanque não Cadastrado. Verifique !!!"));
  l.Tanque.clear();
  SelecionarLin(campo);
  return false;
}

bool TCompraCombustivel::AntesGravarCabecalho(TCabecalhoLume& c) {
  const auto recusa = [this](const QString& texto, const char* campo, bool comApelido = true) {
    Erro(texto, nullptr, comApelido);
    SelecionarCab(QString::fromLatin1(campo));
    return false;
  };
  const int empresa = ColunaCab(QStringLiteral("empresa"));
  if (!DbgMovimento->isColumnHidden(empresa) && c.Empresa.trimmed().isEmpty())
    return recusa(QStringLiteral(", Empresa não Pode Ficar em Branco. Verifique !!!"), "Empresa");
  try {
    if (!c.NF.trimmed().isEmpty()) {
      const auto outra = m_dados.NotaRepetida(c.NF, c.Recno);
      if (outra && *outra != c.Numero &&
          MostrarMensagem(QStringLiteral(" A Nota Fiscal [") + c.NF + QStringLiteral("] Série [") + c.Serie +
                              QStringLiteral("] já foi lançada, tem certeza que deseja repetir ?"),
                          QStringLiteral("Reponda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
        SelecionarCab(QStringLiteral("NF"));
        return false;
      }
    }
    if (!c.Tanque.trimmed().isEmpty() && c.TotalLitros <= 0)
      return recusa(QStringLiteral(", Litros Comprados não pode ser menor ou igual a Zero. Verifique !!!"), "TotalLitros");
    if (!c.Data.isValid()) return recusa(QStringLiteral("A Data não pode ficar em Branco !!!"), "Data", false);
    if (c.Cliente.trimmed().isEmpty())
      return recusa(QStringLiteral(", Fornecedor não Pode Ficar em Branco. Verifique !!!"), "Cliente");
    if (!m_dados.Existe("Fornec", "Fantasia", c.Cliente)) {
      if (MostrarMensagem(QStringLiteral("Fornecedor não Cadastrado deseja Cadastrar?"), kAtencao, QStringLiteral("?")) !=
          QLatin1String("SIM")) {
        SelecionarCab(QStringLiteral("Cliente"));
        return false;
      }
      if (!Vizinhos().ChamarModulo ||
          !Vizinhos().ChamarModulo(QStringLiteral("TCadastroFornecedor.EditarFornecedor"), {c.Empresa, c.Cliente})) {
        SelecionarCab(QStringLiteral("Cliente"));
        return false;
      }
    }
  } catch (const ErroBanco& e) {
    Erro(e.Mensagem, DbgMovimento, false);
    return false;
  }
  if (c.Funcionario.trimmed().isEmpty())
    return recusa(QStringLiteral(", Vendedor não Pode Ficar em Branco. Verifique !!!"), "Funcionario");
  if (c.PrecoLitro < 0)
    return recusa(QStringLiteral(", Preço do Litro não pode ser menor que a Zero. Verifique !!!"), "PrecoLitro");
  // The change log compares the stored purchase with what is about to be saved.
  if (c.Recno) {
    try {
      TConsulta linha(&hub().VarnelRede, QStringLiteral("moviment"));
      linha.SetSQL(QStringLiteral("select * from moviment where recno=:r"));
      linha.ParamByName(QStringLiteral("r")) = c.Recno;
      linha.Open();
      if (!linha.Eof()) {
        const std::pair<const char*, QVariant> novos[] = {
            {"empresa", c.Empresa}, {"data", c.Data},   {"nf", c.NF},
            {"natureza", c.Natureza}, {"serie", c.Serie}, {"cliente", c.Cliente},
            {"funcionario", c.Funcionario}};
        for (const auto& [campo, valor] : novos) linha.SetValor(QString::fromLatin1(campo), valor);
        hub().RegistrarAlteracao(linha, QStringLiteral("moviment"), QString::number(c.Recno), &hub().VarnelRede,
                                 QStringLiteral("empresa,numero"));
      }
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Alteração"), e.Mensagem);
    }
  }
  return true;
}

void TCompraCombustivel::EntrarNasLinhas() {
  // A new header gets its number before it gets lines.
  if (!GravarCabecalho()) {
    m_naLinhas = false;
    DbgMovimento->setFocus();
  }
}

QString TCompraCombustivel::UnidadeNota(const TCabecalhoLume& c) {
  if (!m_dados.Tanque(c.Tanque)) {
    RecusaNota(QStringLiteral("Produto da Bomba não Encontrado"));
    return QString();
  }
  return QStringLiteral("LT");
}

void TCompraCombustivel::RecusaNota(const QString& texto) { MostrarMensagem(texto, kAtencao, QStringLiteral("OK")); }

void TCompraCombustivel::BtPisCofinsClick() {
  if (!GravarLinha()) return;
  const int l = DbgMovDet->currentRow();
  if (l < 0 || l >= int(m_lin.size()) || !m_lin[size_t(l)].Recno) return;
  const auto tanque = m_dados.Tanque(m_lin[size_t(l)].Tanque);
  showMinimized();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TFormDetalheItem.CarregarDetalhe"),
                            {QString::number(m_lin[size_t(l)].Recno), QStringLiteral("lumenegrocompra"),
                             tanque ? tanque->Material : QString()});
  showNormal();
}

void TCompraCombustivel::Listagem(TGenerico01& g) {
  const QString moeda = hub().Moeda.Text;
  g.TituloPrincipal->setText(QStringLiteral("Compra de Combustível"));
  // Widths that hold the document numbers and dates whole.
  g.DefinirColuna(1, QStringLiteral("Número"), 110, QStringLiteral("numero"), Qt::AlignHCenter);
  g.DefinirColuna(2, QStringLiteral("Data"), 60, QStringLiteral("data"), Qt::AlignLeft, QStringLiteral("dd/MM/yy"));
  g.DefinirColuna(3, QStringLiteral("N.Fiscal"), 54, QStringLiteral("nf"));
  g.DefinirColuna(4, QStringLiteral("Fornecedor"), 240, QStringLiteral("cliente"));
  g.DefinirColuna(5, QStringLiteral("Vendedor"), 80, QStringLiteral("funcionario"));
  g.DefinirColuna(6, QStringLiteral("Total Litros"), 80, QStringLiteral("totallitros"), Qt::AlignRight);
  g.DefinirColuna(7, moeda + QStringLiteral(" Total"), 80, QStringLiteral("total"), Qt::AlignRight);
  TGenerico01::Soma litros;
  litros.Rotulo = QStringLiteral("Total...:");
  litros.ColunaRotulo = 5;
  litros.Campo = QStringLiteral("totallitros");
  litros.ColunaSoma = 6;
  litros.Casas = 3;
  TGenerico01::Soma valor;
  valor.Campo = QStringLiteral("total");
  valor.ColunaSoma = 7;
  g.Somas = {litros, valor};
}

void AbrirCompraCombustivel() {
  if (!FormProceda) return;
  if (CompraCombustivel) {
    CompraCombustivel->show();
    CompraCombustivel->raise();
    CompraCombustivel->activateWindow();
    return;
  }
  CompraCombustivel = new TCompraCombustivel;
  CompraCombustivel->FormShow();
}
