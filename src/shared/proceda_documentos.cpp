// The hub's openers of documents and register tables by name, and the small
// lookups several modules share: the NF-e access key, the IBGE code of a city
// and the system notices.
#include <QApplication>
#include <QPointer>

#include "shared/dados/municipio.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

// Gets the IBGE code through LerCodigoMunicipio on the network connection VarnelRede. A database
// error does not leave this method: it is logged, shown to the user and turned into an empty
// codigo, so callers test for an empty result instead of catching.
void TFormProceda::CodigoMunicipio(const QString& uf, const QString& cidade, QString& codigo) {
  try {
    LerCodigoMunicipio(VarnelRede, uf, cidade, codigo);
  } catch (const ErroBanco& e) {
    RegistraLog(QStringLiteral("codigo municipio"), e.Mensagem);
    // Cleared so that a value codigo held before the call cannot pass for the answer.
    codigo.clear();
    // Both values go in with one arg call, so a percent sign inside uf is not taken for a place
    // marker. With uf "35" and cidade "Campinas" the text ends in: like "35%" and
    // cidade="Campinas".
    MostrarMensagem(QStringLiteral("Erro ao gerar comando select cidade, cidadecodigo from cidade where cidadecodigo "
                                   "like \"%1%\" and cidade=\"%2\"")
                        .arg(uf, cidade),
                    QString(), QStringLiteral("OK"));
  }
}

// The welcome text is shown for the exact word "Primeiro" only; with another tipo the call returns
// without a sign.
void TFormProceda::AvisoSistema(const QString& modulo, const QString& tipo) {
  if (tipo != QLatin1String("Primeiro")) return;
  MostrarMensagem(QStringLiteral("  Bem Vindo ao ") + modulo +
                      QStringLiteral(" da Varnel Software Company , este é seu primeiro "
                                     "acesso ao Sistema. É necessário criar uma senha inicial, "
                                     "digite o Usuário e a (Senha com 10 dígitos no máximo) , "
                                     "esta será sua chave de acesso. Antes de começar a "
                                     "usar o programa olhe o Help ele mostra como funciona tudo no "
                                     "Sistema. Para Acionar o Help click com o Botão direito do "
                                     "mouse sobre aquilo que deseja saber explicações."),
                  QStringLiteral("Atenção !!!"), QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
}

// Makes up to three lookups in the danfe table and stops at the first that returns something. The
// result has the form danfe(AUTORIZACAO), and chave is empty when none of them finds a value.
void ChaveDanfe(const QString& empresa, const QString& numero, const QString& notaFiscal, QString& chave) {
  chave.clear();
  // The lookups run on the form's network connection, so without the form chave stays empty.
  if (!FormProceda) return;
  // The attempts in order of preference: the document number first, then the invoice number behind
  // two and behind three zeros. The zeros are a fixed prefix and do not pad to a width: notaFiscal
  // "1234" is tried as "001234" and then as "0001234".
  const struct {
    const char* colunas;
    QString valor;
  } tentativas[] = {
      {"empresa;numero", numero},
      {"empresa;notafiscal", QStringLiteral("00") + notaFiscal},
      {"empresa;notafiscal", QStringLiteral("000") + notaFiscal},
  };
  for (const auto& t : tentativas) {
    QString danfe;
    // Columns and values are matched by their place between semicolons, so "empresa;numero" goes
    // with a value such as "1;55". Of the two fields asked for, the first arrives in danfe and the
    // second in the shared CampoRetorno2, which must be read before another lookup replaces it.
    LocalizarCampos(QStringLiteral("danfe"), FormProceda->VarnelRede, QString::fromLatin1(t.colunas),
                    empresa + QLatin1Char(';') + t.valor, QStringLiteral("danfe,autorizacao"), QString(), danfe);
    // One filled field is enough to accept the attempt; the next one is tried only when both are
    // empty.
    if (danfe.isEmpty() && CampoRetorno2.trimmed().isEmpty()) continue;
    // For example, danfe "3524" with autorizacao " ok " gives "3524(OK)", and an empty autorizacao
    // gives "3524()". The brackets are written in either case.
    chave = danfe + QLatin1Char('(') + CampoRetorno2.trimmed().toUpper() + QLatin1Char(')');
    return;
  }
}

// --- register tables by name ---------------------------------------------------

const char* const kTabelasPorNome =
    "master,icatividade,vendedor,curriculosituacao,perfilgrupo,profissao,cliente,funcao,emailpergunta,"
    "subgrupobens,grupobens,petespecie,petpelagem,petraca,cidade,pais,planosaude,estado,bairro,cep,indicacao,"
    "logradouro,origemindicacao,tiposer,ipi,vendedorgruposalario,atividad,civil,tipocli,formapagamento,"
    "naturezaoperacao,conta,planocontas,categoria,centroresultados,tribpiscofins,generoitem,pisservico,piscredito,"
    "pisretencao,motivocancela,estoquepreco,extra1,extra2,extra3,grupo,treinamento,subgrupo,tributo,unidade,"
    "situacao,setor,setoratividade,certificacaomodulo,departamento,banco,gradedesc1,pisanp,gradedesc2";

namespace {

// How each listed table opens: its editor entry and the way it is called.
enum class FormaTabela { Modal, SemModo, Texto, IcAtividade, Cliente, Nada };

// One row for each name in kTabelasPorNome. A new table needs its name in that list and a row
// here, since EntradaDaTabela consults both.
struct TabelaPorNome {
  // In small letters, because the requested name is lowered before the comparison.
  const char* nome;
  // Method name without its module prefix. It is empty where no TTabelasAdmin editor belongs to
  // the name.
  const char* entrada;
  // Selects the argument list that EntradaDaTabela builds.
  FormaTabela forma;
};

// The entry does not always follow the table's name: planosaude opens EditarDentalConvenio and
// planocontas opens EditarCustoSecundario.
const TabelaPorNome kEntradasTabelas[] = {
    {"master", "EditarMaster", FormaTabela::Modal},
    {"icatividade", "EditarIcAtividade", FormaTabela::IcAtividade},
    {"vendedor", "", FormaTabela::Nada},
    {"curriculosituacao", "EditarCurriculoSituacao", FormaTabela::Modal},
    {"perfilgrupo", "EditarPerfilGrupo", FormaTabela::Modal},
    {"profissao", "EditarProfissao", FormaTabela::Modal},
    {"cliente", "", FormaTabela::Cliente},
    {"funcao", "EditarFuncao", FormaTabela::Modal},
    {"emailpergunta", "EditarEmailPergunta", FormaTabela::Modal},
    {"subgrupobens", "EditarSubGrupoBens", FormaTabela::Modal},
    {"grupobens", "EditarGrupoBens", FormaTabela::Modal},
    {"petespecie", "EditarPetEspecie", FormaTabela::Modal},
    {"petpelagem", "EditarPetPelagem", FormaTabela::Modal},
    {"petraca", "EditarPetRaca", FormaTabela::Modal},
    {"cidade", "EditarCidade", FormaTabela::Modal},
    {"pais", "EditarPais", FormaTabela::Modal},
    {"planosaude", "EditarDentalConvenio", FormaTabela::Modal},
    {"estado", "EditarEstado", FormaTabela::Modal},
    {"bairro", "EditarBairro", FormaTabela::Modal},
    {"cep", "EditarCep", FormaTabela::Modal},
    {"indicacao", "EditarIndica", FormaTabela::Modal},
    {"logradouro", "EditarLogradouro", FormaTabela::Modal},
    {"origemindicacao", "EditarOrigemIndicacao", FormaTabela::Modal},
    {"tiposer", "EditarTipoSer", FormaTabela::Modal},
    {"ipi", "EditarIpi", FormaTabela::Modal},
    {"vendedorgruposalario", "EditarVendedorGrupoSalario", FormaTabela::SemModo},
    {"atividad", "EditarAtividad", FormaTabela::Modal},
    {"civil", "EditarCivil", FormaTabela::Modal},
    {"tipocli", "EditarTipoCli", FormaTabela::Modal},
    {"formapagamento", "EditarFormaPag", FormaTabela::Modal},
    {"naturezaoperacao", "EditarNatureza", FormaTabela::Modal},
    {"conta", "EditarConta", FormaTabela::Modal},
    {"planocontas", "EditarCustoSecundario", FormaTabela::Modal},
    {"categoria", "EditarCategoria", FormaTabela::Modal},
    {"centroresultados", "EditarCustoPrincipal", FormaTabela::Modal},
    {"tribpiscofins", "EditarTribPisCofins", FormaTabela::Modal},
    {"generoitem", "EditarGeneroItem", FormaTabela::Modal},
    {"pisservico", "EditarPisServico", FormaTabela::Modal},
    {"piscredito", "EditarPisCredito", FormaTabela::Modal},
    {"pisretencao", "EditarPisRetencao", FormaTabela::Modal},
    {"motivocancela", "EditarMotivoCancela", FormaTabela::Modal},
    {"estoquepreco", "EditarEstoquePreco", FormaTabela::Modal},
    {"extra1", "EditarExtra1", FormaTabela::Texto},
    {"extra2", "EditarExtra2", FormaTabela::Texto},
    {"extra3", "EditarExtra3", FormaTabela::Texto},
    {"grupo", "EditarGrupo", FormaTabela::Modal},
    {"treinamento", "EditarTreinamento", FormaTabela::Modal},
    {"subgrupo", "EditarSubGrupo", FormaTabela::Modal},
    {"tributo", "EditarTributo", FormaTabela::Modal},
    {"unidade", "EditarUnidade", FormaTabela::Modal},
    {"situacao", "EditarSituacao", FormaTabela::Modal},
    {"setor", "EditarTessaraOrganizerSetor", FormaTabela::Modal},
    {"setoratividade", "", FormaTabela::Nada},
    {"certificacaomodulo", "EditarCertificacaoModulo", FormaTabela::Modal},
    {"departamento", "EditarDepartamento", FormaTabela::Modal},
    {"banco", "EditarBanco", FormaTabela::Modal},
    {"gradedesc1", "EditarGradeDesc1", FormaTabela::SemModo},
    {"pisanp", "EditarPisAnp", FormaTabela::Modal},
    {"gradedesc2", "EditarGradeDesc2", FormaTabela::SemModo},
};

// The call of EditarTabelaPorNome in progress (calls may nest: each keeps
// the one it replaced).
struct ChamadaTabela {
  // A QPointer turns null if the control is destroyed while the editor is open, so
  // ControleDaTabela never hands out a dangling pointer.
  QPointer<QWidget> Controle;
  QString Texto;
};
// A single global record, through which a module that was called by name can reach the caller's
// control and text without receiving them as arguments.
ChamadaTabela g_chamadaTabela;

// Runs a module's entry through the shell (nothing before the shell set it).
void ChamarModulo(const QString& entrada, const QStringList& argumentos) {
  // With no hook set the call does nothing and gives the caller no sign of it.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(entrada, argumentos);
}

// Brings the open window of that name forward in its normal size; false when
// none is open.
bool trazerJanelaAberta(const QString& janela) {
  // Windows are recognised by exact object name. A hidden one does not count, so the caller goes
  // on to open the module.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() != janela || !w->isVisible()) continue;
    // Clears the minimised and maximised states first; raising alone would leave a minimised
    // window in the task bar.
    w->setWindowState(Qt::WindowNoState);
    w->raise();
    w->activateWindow();
    return true;
  }
  return false;
}

}  // namespace

// Lists name and entry pairs, leaving out the rows with an empty entry: vendedor, cliente and
// setoratividade. The entries come without the "TTabelasAdmin." prefix.
QList<QPair<QString, QString>> EntradasDasTabelas() {
  QList<QPair<QString, QString>> r;
  for (const TabelaPorNome& t : kEntradasTabelas)
    if (*t.entrada) r.append({QString::fromLatin1(t.nome), QString::fromLatin1(t.entrada)});
  return r;
}

// Turns a table name into the module call that opens it, without opening anything. "Cidade" gives
// the entry "TTabelasAdmin.EditarCidade" with the argument "M". Only the Texto form uses texto,
// and only icatividade and cliente use extra.
EntradaTabela EntradaDaTabela(const QString& nome, const QString& texto, const QString& extra) {
  EntradaTabela r;
  const QString n = nome.toLower();
  r.Listada = QLatin1String(kTabelasPorNome).contains(n);
  // An unlisted name returns with Listada false and no entry, which EditarTabelaPorNome takes as
  // nothing to open.
  if (!r.Listada) return r;
  for (const TabelaPorNome& t : kEntradasTabelas) {
    if (n != QLatin1String(t.nome)) continue;
    const QString prefixo = QStringLiteral("TTabelasAdmin.");
    switch (t.forma) {
      case FormaTabela::Modal: r = {true, prefixo + QLatin1String(t.entrada), {QStringLiteral("M")}}; break;
      case FormaTabela::SemModo: r = {true, prefixo + QLatin1String(t.entrada), {}}; break;
      case FormaTabela::Texto: r = {true, prefixo + QLatin1String(t.entrada), {texto}}; break;
      case FormaTabela::IcAtividade:
        r = {true, prefixo + QLatin1String(t.entrada), {extra, QStringLiteral("M"), QStringLiteral("0")}};
        break;
      // The customer editor lives in a module of its own, so the common prefix and the row's empty
      // entry are not used.
      case FormaTabela::Cliente: r = {true, QStringLiteral("TCadastroCliente.EditarCliente"), {extra}}; break;
      // Listada stays true and Entrada empty: the name is known and its right is still checked,
      // but no editor opens.
      case FormaTabela::Nada: break;
    }
  }
  return r;
}

// Null outside a call of EditarTabelaPorNome, and also when the caller gave no control or it has
// been destroyed since.
QWidget* ControleDaTabela() { return g_chamadaTabela.Controle; }
QString TextoDaTabela() { return g_chamadaTabela.Texto; }

void EditarTabelaPorNome(const QString& nome, const QString& texto, const QString& direito, QWidget* controle,
                         const QString& extra) {
  // The entry is worked out first, since both the check of rights and the call depend on whether
  // the name is listed.
  const EntradaTabela e = EntradaDaTabela(nome, texto, extra);
  if (e.Listada) {
    // The right is checked only when the caller names one; an empty direito means the table asks
    // for none.
    if (!direito.isEmpty() && FormProceda && !FormProceda->TemDireito(direito)) {
      MostrarMensagem(AtalhosHub::apelido() +
                          QStringLiteral(", você não tem direito a ver essa tabela, fale com seu SUPERVISOR !!!"),
                      kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, controle);
      return;
    }
    if (!e.Entrada.isEmpty()) {
      // The editor may itself call EditarTabelaPorNome. Keeping the previous record here and
      // putting it back on both ways out gives the outer call its own control and text again.
      const ChamadaTabela anterior = g_chamadaTabela;
      g_chamadaTabela = {controle, texto};
      try {
        ChamarModulo(e.Entrada, e.Argumentos);
      } catch (...) {
        // Restored before the exception goes on, or the outer call would see the control of the
        // one that failed.
        g_chamadaTabela = anterior;
        throw;
      }
      g_chamadaTabela = anterior;
    }
  }
  // Focus goes back to the control even when the name was not listed or had no editor.
  TFormProceda::FocaControle(controle);
  // Takes off one wait cursor that a caller may have set; Qt ignores the call when there is none.
  QApplication::restoreOverrideCursor();
}

// --- documents by kind -----------------------------------------------------------

void EditarDocumento(const QString& tipo, const QString& recno, QWidget* form) {
  // Each way out of the function takes this cursor off again, the exception path included, because
  // Qt keeps override cursors on a stack.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Pairs of document kind and TTabelasAdmin entry; another kind of this family needs only a new
  // pair.
  static const char* const kSindicato[][2] = {
      {"sindicatocomunicacao", "EditarSindicatoComunicacao"}, {"sindicatolicitacao", "EditarSindicatoLicitacao"},
      {"sindicatoprocesso", "EditarSindicatoProcesso"},       {"sindicatojuridico", "EditarSindicatoJuridico"},
      {"sindicatodespesa", "EditarSindicatoDespesa"},         {"sindicatodocumento", "EditarSindicatoDocumento"}};
  try {
    // Kinds are compared exactly, with capitals and accents. For this one recno passes through an
    // integer before it enters the condition, so "12" becomes " where recno='12'".
    if (tipo == QLatin1String("Procedimento")) {
      // An open operating-procedure window only comes forward.
      if (!trazerJanelaAberta(QStringLiteral("TProcedimento")))
        ChamarModulo(QStringLiteral("TProcedimento"),
                     {QStringLiteral(" where recno='") + QString::number(RotinasNumero::TextoParaInteiro(recno)) +
                      QLatin1Char('\'')});
    } else if (tipo == QLatin1String("Ata")) {
      ChamarModulo(QStringLiteral("TTabelasAdmin.EditarAta"), {recno});
    } else if (tipo == QLatin1String("Solvetra")) {
      // This module is opened without the record number.
      ChamarModulo(QStringLiteral("TSolvetraServico.Editar"), {});
    } else if (tipo == QLatin1String("EditarEspecial") || tipo == QStringLiteral("Cobrança")) {
      ChamarModulo(QStringLiteral("TCobranca.EditarCobranca"), {recno});
    } else if (tipo == QLatin1String("Financeiro")) {
      ChamarModulo(QStringLiteral("TCprContas.EditarDocumento"), {recno});
    } else if (tipo == QLatin1String("Movimento") || tipo == QStringLiteral("Orçamento") ||
               tipo == QStringLiteral("Ordem de Serviço")) {
      // Three kinds share one editor, so tipo goes along to tell them apart.
      ChamarModulo(QStringLiteral("TEstoqueSaida.EditarDocumento"), {recno, tipo});
    } else {
      // A kind that matches no pair opens nothing and raises no error.
      for (const auto& s : kSindicato)
        if (tipo == QLatin1String(s[0]))
          ChamarModulo(QStringLiteral("TTabelasAdmin.") + QLatin1String(s[1]), {QStringLiteral("M"), recno});
    }
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  // Done after the module call has returned, whether or not tipo was recognised.
  if (form) form->showMaximized();
  QApplication::restoreOverrideCursor();
}
