/*
 * Prints promissory notes from a temporary database table. MontaNotaPromissoria has the table
 * built and keeps its name; ImprimeNotaPromissoria reads the rows, formats value and dates, lends
 * them to the template run as a data set and drops the table. The table name in m_tabela is the
 * state that links the steps: empty means there is nothing to read or drop. Each print uses up its
 * table, so printing again needs a new MontaNotaPromissoria.
 */
#include "printing/nota_promissoria.h"

#include <QDate>

#include "platform/banco.h"
#include "printing/dados/nota_promissoria_dados.h"
#include "printing/modelos_fastreport.h"
#include "printing/pre_imprime.h"
#include "printing/regras/layout_relatorio.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

// The built-in design of the notes, written into the report folder when the
// template is not there: one note per instalment, the printed labels of the
// blank form with the fields over them.
const char* const kModeloNotaPromissoria = R"(relatorio nome="NotaPromissoria" papel=A4 orientacao=retrato margens=38,38,38,38 fonte="Arial" tamanho=9
banda tipo=titulo altura=30
rotulo left=0 top=0 width=718 height=20 texto="[TituloPrincipal]" alinhamento=centro tamanho=12 negrito=S
banda tipo=detalhe altura=306
rotulo left=8 top=8 width=151 height=19 texto="NOTA PROMISSÓRIA" negrito=S tamanho=12
rotulo left=370 top=9 width=76 height=19 texto="Vencimento:"
rotulo left=480 top=9 width=15 height=19 texto="de"
rotulo left=627 top=9 width=15 height=19 texto="de"
rotulo left=170 top=30 width=23 height=19 texto="Nº"
rotulo left=514 top=30 width=26 height=19 texto="R$"
rotulo left=257 top=59 width=30 height=19 texto="Aos"
rotulo left=325 top=59 width=19 height=19 texto="de"
rotulo left=518 top=59 width=23 height=19 texto="de"
rotulo left=8 top=81 width=454 height=19 texto="pagarei(emos) por esta única via de NOTA PROMISSÓRIA"
rotulo left=132 top=105 width=15 height=19 texto="a"
rotulo left=491 top=105 width=57 height=19 texto="CPF/CNPJ"
rotulo left=113 top=135 width=87 height=19 texto="a quantia de"
rotulo left=8 top=174 width=227 height=19 texto="em moeda corrente deste país."
rotulo left=8 top=188 width=76 height=19 texto="Pagável em"
rotulo left=503 top=188 width=106 height=19 texto="Data da emissão:"
rotulo left=170 top=210 width=60 height=19 texto="Emitente:"
rotulo left=125 top=232 width=64 height=19 texto="CPF/CNPJ:"
rotulo left=340 top=232 width=57 height=19 texto="Endereço:"
rotulo left=170 top=265 width=529 height=19 texto="Assinatura do emitente: ______________________________________"
rotulo left=8 top=287 width=643 height=19 texto="Avalista: ____________________  Avalista: ____________________"
texto left=451 top=9 width=26 height=19 campo=diavencimento negrito=S
texto left=495 top=9 width=131 height=19 campo=mesvencimento negrito=S
texto left=646 top=9 width=64 height=19 campo=anovencimento negrito=S
texto left=194 top=30 width=157 height=19 campo=documento negrito=S
texto left=544 top=30 width=144 height=19 campo=valorreal negrito=S
texto left=290 top=59 width=27 height=19 campo=diavencimento negrito=S
texto left=350 top=59 width=159 height=19 campo=mesvencimento negrito=S
texto left=546 top=59 width=103 height=19 campo=anovencimento negrito=S
texto left=151 top=105 width=335 height=19 campo=empresanome negrito=S
texto left=548 top=105 width=153 height=19 campo=empresacpf negrito=S
memo left=204 top=135 width=496 height=38 campo=valorextenso negrito=S
texto left=610 top=188 width=85 height=19 campo=datadocumento negrito=S
texto left=234 top=210 width=471 height=19 campo=emitentenome negrito=S
texto left=192 top=232 width=146 height=19 campo=emitentecpf negrito=S
texto left=399 top=232 width=188 height=19 campo=emitenteendereco negrito=S
)";

// Only the first ten characters are read, which drops a time part: "2024-03-05 10:20:00" becomes
// "05/03/2024". Text that does not start with a valid date, including an empty one, comes back
// unchanged.
QString dataNotaPromissoria(const QString& iso) {
  const QDate d = QDate::fromString(iso.left(10), QStringLiteral("yyyy-MM-dd"));
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : iso;
}

}  // namespace

const QString TRelNotaPromissoria::Arquivo = QStringLiteral("relgennotapromissoria.fr3");

// Covers the object that built its notes but never printed them; after a print the table name is
// already empty and nothing happens.
TRelNotaPromissoria::~TRelNotaPromissoria() { Descartar(); }

// Also runs from the destructor, where an exception must not escape, so a database error goes to
// the log instead of to the caller. The name is cleared after a failed drop too, and the drop is
// not tried again.
void TRelNotaPromissoria::Descartar() {
  if (m_tabela.isEmpty() || !FormProceda) return;
  try {
    TNotaPromissoriaDados(FormProceda->VarnelRede).Descartar(m_tabela);
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("ERRO"), e.Mensagem);
  }
  m_tabela.clear();
}

bool TRelNotaPromissoria::MontaNotaPromissoria(const QString& empresa, const QString& documento) {
  TFormProceda& p = AtalhosHub::hub();
  // The table of an earlier call goes first, because its name is about to be overwritten. If
  // building fails, m_tabela stays empty and a later print finds no table.
  Descartar();
  try {
    m_tabela = TNotaPromissoriaDados(p.VarnelRede).Montar(empresa, documento);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível montar as notas promissórias: ") +
                        e.Mensagem + QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

QString TRelNotaPromissoria::Modelo() { return QString::fromUtf8(kModeloNotaPromissoria); }

// An existing template is kept, so the design the installation changed is the one that runs.
bool TRelNotaPromissoria::GarantirModelo() { return ModelosFastReport::Garantir(Arquivo, Modelo()); }

bool TRelNotaPromissoria::ImprimeNotaPromissoria() {
  TFormProceda& p = AtalhosHub::hub();
  std::vector<QStringList> linhas;
  try {
    // Without a table the list stays empty and the template still runs, over a data set with no
    // rows.
    if (!m_tabela.isEmpty()) linhas = TNotaPromissoriaDados(p.VarnelRede).Ler(m_tabela);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler as notas promissórias: ") +
                        e.Mensagem + QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    Descartar();
    return false;
  }
  const QStringList colunas = TNotaPromissoriaDados::Colunas();
  // Cells are reached by their position in Colunas, so the rows from Ler must follow that order
  // and the three columns formatted here must be in it.
  const int valor = int(colunas.indexOf(QStringLiteral("valorreal")));
  for (QStringList& l : linhas) {
    // The stored value has a decimal point while TextoParaValor is given a comma: "1234.5" goes in
    // as "1234,5". The number then comes back as text with the configured number of decimals.
    l[valor] = RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(QString(l[valor]).replace(QLatin1Char('.'), QLatin1Char(','))),
                                            RotinasNumero::DecimaisConfigurados(), 15);
    // The built-in design prints only datadocumento of these two; datadevencimento is formatted as
    // well, for templates that use it.
    for (const char* c : {"datadocumento", "datadevencimento"}) {
      const int i = int(colunas.indexOf(QString::fromLatin1(c)));
      l[i] = dataNotaPromissoria(l[i]);
    }
  }
  TDadosTabelaRelatorio frxDBRelZizNotaPromissoria(colunas, linhas);
  // The template run finds its rows through this shared pointer. It refers to a local object, so
  // it must be cleared before the function returns.
  ConjuntoModeloRelatorio() = &frxDBRelZizNotaPromissoria;
  // ImprimirFastReport gets just the file name, so the template has to be on disk before the call.
  GarantirModelo();
  const bool ok = ImprimirFastReport(Arquivo, QStringLiteral("Notas Promissórias"), QString(), QString(), nullptr);
  ConjuntoModeloRelatorio() = nullptr;
  // The table is dropped whether or not the run succeeded; ok carries the result past the
  // clean-up.
  Descartar();
  return ok;
}

bool ImprimirNotasPromissorias(const QStringList& argumentos) {
  TRelNotaPromissoria rel;
  // value() gives an empty string for an argument that was not passed, so a short list is not an
  // error here. A failed build has already been reported to the user, and the print is skipped.
  if (!rel.MontaNotaPromissoria(argumentos.value(0), argumentos.value(1))) return false;
  return rel.ImprimeNotaPromissoria();
}
