/*
 * Works out which companies a user may see and lets the user pick one of them. EmpresaAcesso fills
 * the hub's two lists, the scratch table and the filter text; AtivarEmpresa later loads its combo
 * box from that same table, so the rebuild has to run first. The dialog keeps its answer in
 * m_resultado, which the button handlers set or clear and AtivarEmpresa hands back after the
 * dialog has closed.
 */
#include "shell/acesso_empresa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "schema/generico_db.h"
#include "shared/localizar.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/dados/rotinas_movimento.h"

QString MontarFiltroEmpresas(const QStringList& empresas) {
  // Without this return an empty list would give "()", which is not a valid SQL condition.
  if (empresas.isEmpty()) return QString();
  QStringList partes;
  for (const QString& e : empresas) partes << QStringLiteral("Empresa='") + EscaparSql(e) + QLatin1Char('\'');
  // The brackets hold the "or" terms together when the text is joined to other conditions with
  // "and".
  return QLatin1Char('(') + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

void TGenericoDb::EmpresaAcesso() {
  TFormProceda& p = *FormProceda;
  p.Aviso(QStringLiteral("Montando Empresa Local"));
  // Both lists and the table are filled by appending, so they start empty; otherwise a second run
  // would add to the previous user's companies.
  p.EmpresaVisivel.clear();
  p.EmpresaGrupo.clear();
  p.LimparTabela(QStringLiteral("empresav"), QStringLiteral("tmp"));

  TConsulta q(&p.VarnelRede);
  if (p.AbreQuery(q, &p.VarnelRede, QStringLiteral("select descricao from empresa order by descricao"), false))
    for (q.First(); !q.Eof(); q.Next()) p.EmpresaGrupo << q.Fields(0).AsString();

  // The query object is reused, so the group list must be fully read before this point. That list
  // is also needed below as the default for a user without rows.
  q.SetSQL(QStringLiteral("select descricao from visiemp where apelido=:apelido"));
  q.ParamByName(QStringLiteral("apelido")) = p.ApelidoUsuario.Text;
  bool aberta = true;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Empresas Visiveis"), e.Mensagem);
    aberta = false;
  }
  if (aberta) {
    if (q.IsEmpty()) {
      p.EmpresaVisivel = p.EmpresaGrupo;
    } else {
      for (q.First(); !q.Eof(); q.Next()) p.EmpresaVisivel << q.Fields(0).AsString();
    }
    for (const QString& e : p.EmpresaVisivel)
      p.ExecutaSqlTmp(QStringLiteral("insert into empresav (descricao) VALUES (") + TextoSql(e) + QLatin1Char(')'));
  }
  FiltroEmpresasVisiveis = MontarFiltroEmpresas(p.EmpresaVisivel);
  p.Aviso(QString());
}

std::function<void(TFrmEscolherEmpresa&)> TFrmEscolherEmpresa::RoteiroExibir;

TFrmEscolherEmpresa::TFrmEscolherEmpresa(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Escolher Empresa"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Definir empresa"), this));
  CbNovaEmpresa = new QComboBox(this);
  CbNovaEmpresa->setEditable(false);
  layout->addWidget(CbNovaEmpresa);
  auto* botoes = new QHBoxLayout;
  BtSiga = new QPushButton(QStringLiteral("Siga"), this);
  BtSaida = new QPushButton(QStringLiteral("Saída"), this);
  botoes->addWidget(BtSiga);
  botoes->addWidget(BtSaida);
  layout->addLayout(botoes);
  connect(BtSiga, &QPushButton::clicked, this, &TFrmEscolherEmpresa::BtSigaClick);
  connect(BtSaida, &QPushButton::clicked, this, &TFrmEscolherEmpresa::BtSaidaClick);
  if (FormProceda) FormProceda->TipoVideo(this);
}

// Keys that no child widget consumed arrive here. Escape and Enter go through the button handlers,
// so the answer is cleared or checked just as with a click.
void TFrmEscolherEmpresa::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Escape) return BtSaidaClick();
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return BtSigaClick();
  QDialog::keyPressEvent(evento);
}

QString TFrmEscolherEmpresa::AtivarEmpresa(const QString& empresaAntiga, const QString& empresaAlvo,
                                           QString& escolhida, const QString& tabela, const QString& numero) {
  m_tabela = tabela;
  m_alvo = empresaAlvo;
  m_antesEmpresa = empresaAntiga;
  m_antesNumero = numero;
  // Closing the window by its frame runs neither button handler, so this cleared text is then the
  // answer.
  m_resultado.clear();
  CbNovaEmpresa->clear();
  PreencherCombo(CbNovaEmpresa, FormProceda->Tmp, QStringLiteral("empresav"), QStringLiteral("Descricao"), QString(),
                 QString(), false, true);
  // The match ignores case. An unknown name gives -1, which leaves nothing selected and the
  // current text empty.
  CbNovaEmpresa->setCurrentIndex(CbNovaEmpresa->findText(empresaAlvo, Qt::MatchFixedString));
  if (CbNovaEmpresa->count() < 2) {
    // One company is taken as the answer; with none, index -1 gives an empty answer.
    CbNovaEmpresa->setCurrentIndex(CbNovaEmpresa->count() ? 0 : -1);
    m_resultado = CbNovaEmpresa->currentText();
  } else if (RoteiroExibir) {
    RoteiroExibir(*this);
  } else {
    exec();
  }
  escolhida = m_resultado;
  return m_resultado;
}

void TFrmEscolherEmpresa::BtSaidaClick() {
  m_resultado.clear();
  reject();
}

void TFrmEscolherEmpresa::BtSigaClick() {
  // Stored before the check because itensNaEmpresa reads the chosen company from m_resultado. A
  // refusal clears it but still closes with accept(), so callers must judge by the returned text
  // and not by the dialog code.
  m_resultado = CbNovaEmpresa->currentText();
  if (!m_antesNumero.isEmpty() && !itensNaEmpresa()) m_resultado.clear();
  accept();
}

// Every item must exist in the chosen company's stock before the move.
bool TFrmEscolherEmpresa::itensNaEmpresa() {
  TFormProceda& p = *FormProceda;
  QString ausente;
  try {
    // The item table is the lower-case document table plus "det": "Venda" gives "vendadet". An
    // empty result means no item is missing.
    ausente = ItemAusenteNaEmpresa(p.VarnelRede, m_tabela.toLower() + QStringLiteral("det"), m_antesEmpresa,
                                   m_antesNumero, m_resultado);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    // A database error counts as a refusal, so BtSigaClick clears the choice.
    return false;
  }
  if (ausente.isEmpty()) return true;
  MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(" não foi encontrado o ítem [") + ausente +
                      QStringLiteral("] na empresa [") + m_resultado + QStringLiteral("] ") +
                      QStringLiteral("não vai ser possível trocar para esta empresa até que o ítem seja "
                                     "incluído no cadastro de estoque para essa empresa !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}
