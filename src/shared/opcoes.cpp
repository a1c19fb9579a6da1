/*
 * Splits stored option and rights texts into keys and on/off states and merges them with a
 * catalogue, leaving the values already stored as they are. The merge works on whole texts in
 * memory and rebuilds one only when a line was added or dropped. The hub routines at the end read
 * a configuration column, pass it through that merge and write it back only on a change, showing
 * the step on a panel or as a notice.
 */
#include "shared/opcoes.h"

#include <QSet>
#include <functional>

QString ChaveDaLinha(const QString& linha) {
  const int a = linha.indexOf(QLatin1Char('{'));
  if (a < 0) return {};
  // The search for "}" starts at the "{", so an earlier "}" is passed over; "Cor {Azul}[T]" gives
  // "azul", and "{}" counts as no key.
  const int f = linha.indexOf(QLatin1Char('}'), a);
  if (f <= a) return {};
  return linha.mid(a + 1, f - a - 1).toLower();
}

bool LinhaLigada(const QString& linha) { return linha.contains(QLatin1String("[T]")); }

QStringList LinhasDoTexto(const QString& texto) {
  if (texto.isEmpty()) return {};
  QStringList linhas = texto.split(QLatin1Char('\n'));
  for (QString& l : linhas)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  // A closing line break leaves one empty piece, which is dropped: "a\r\nb\r\n" gives two lines.
  // Blank lines in the middle stay.
  if (linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

QStringList ChavesLigadas(const QString& texto) {
  QStringList chaves;
  for (const QString& l : LinhasDoTexto(texto)) {
    const QString c = ChaveDaLinha(l);
    if (!c.isEmpty() && LinhaLigada(l)) chaves << c;
  }
  chaves.sort();
  return chaves;
}

QStringList ChavesDoTexto(const QString& texto) {
  QStringList chaves;
  for (const QString& l : LinhasDoTexto(texto)) {
    const QString c = ChaveDaLinha(l);
    if (!c.isEmpty()) chaves << c;
  }
  return chaves;
}

QString LinhaGuardadaDeOpcao(const QString& linhaCatalogo) {
  // The default is the marker at the end of the line; a "/" or "\" inside the
  // description is left alone.
  QString l = linhaCatalogo;
  if (l.endsWith(QLatin1Char('\\'))) {
    const int barra = l.lastIndexOf(QLatin1Char('/'));
    // The slash must stand after the last "}", or it belongs to the description: "Som {som}/T\"
    // becomes "Som {som}[T]", while "Som e/ou {som}\" stays as it is.
    if (barra > l.lastIndexOf(QLatin1Char('}'))) {
      l[barra] = QLatin1Char('[');
      l[l.size() - 1] = QLatin1Char(']');
    }
  }
  return l;
}

QString LinhaGuardadaDeDireito(const QString& linhaCatalogo, bool supervisor) {
  QString l = linhaCatalogo;
  QString valor = QStringLiteral("[F]");
  if (l.endsWith(QLatin1String("#T")) || l.endsWith(QLatin1String("#F"))) {
    if (l.endsWith(QLatin1Char('T'))) valor = QStringLiteral("[T]");
    l.chop(2);
  }
  // Set after the marker was cut, so "{x}#F" gives "{x}[T]" for a supervisor and "{x}[F]" for
  // others.
  if (supervisor) valor = QStringLiteral("[T]");
  return l + valor;
}

namespace {

// Example: stored lines "{a}[T]" and "{b}[F]" with catalogue keys b and c become "{b}[F]" and the
// new line for c. Stored lines without a key are never removed, and an empty catalogue removes
// every line that has one.
MesclaOpcoes mesclar(const QString& guardado, const QStringList& catalogo,
                     const std::function<QString(const QString&)>& linhaNova) {
  QStringList linhas = LinhasDoTexto(guardado);
  QSet<QString> guardadas;
  for (const QString& l : linhas) {
    const QString c = ChaveDaLinha(l);
    if (!c.isEmpty()) guardadas.insert(c);
  }
  QSet<QString> doCatalogo;
  bool mudou = false;
  for (const QString& linhaCatalogo : catalogo) {
    const QString l = linhaCatalogo.trimmed();
    const QString c = ChaveDaLinha(l);
    if (c.isEmpty()) continue;
    // Recorded before the stored check, because the removal below drops each key not in this set.
    doCatalogo.insert(c);
    if (guardadas.contains(c)) continue;
    linhas << linhaNova(l);
    // A key listed twice in the catalogue is thus added once.
    guardadas.insert(c);
    mudou = true;
  }
  const qsizetype antes = linhas.size();
  linhas.removeIf([&](const QString& l) {
    const QString c = ChaveDaLinha(l);
    return !c.isEmpty() && !doCatalogo.contains(c);
  });
  mudou = mudou || linhas.size() != antes;
  // Unchanged text goes back exactly as it came, so differing line breaks alone never count as a
  // change.
  return {mudou ? linhas.join(QStringLiteral("\r\n")) : guardado, mudou};
}

}  // namespace

MesclaOpcoes MesclarOpcoes(const QString& guardado, const QStringList& catalogo) {
  return mesclar(guardado, catalogo, LinhaGuardadaDeOpcao);
}

bool ChaveRepetida(const QString& guardado, const QString& linhaCatalogo) {
  const QString chave = ChaveDaLinha(linhaCatalogo);
  if (chave.isEmpty()) return false;
  int vezes = 0;
  for (const QString& l : LinhasDoTexto(guardado))
    if (ChaveDaLinha(l) == chave && ++vezes > 1) return true;
  return false;
}

MesclaOpcoes MesclarDireitos(const QString& guardado, const QStringList& catalogo, bool supervisor) {
  return mesclar(guardado, catalogo, [supervisor](const QString& l) { return LinhaGuardadaDeDireito(l, supervisor); });
}

// ---------------------------------------------------------------------------
// Hub routines

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Reads one stored option string, merges it with its catalogue and stores it
// when it changed. A string that cannot be read is left as it is: the read
// routine has told the user, and defaults never replace the user's choices.
// With `descartarRepetida`, a string in which the first catalogue key stands
// twice is rebuilt from the defaults.
void verificarString(TFormProceda& p, TConexao& conexao, const QString& tabela, const QString& coluna,
                     const QStringList& catalogo, bool descartarRepetida, const QString& etapa) {
  // `descartarRepetida` also tells the two strings apart: true picks the network's wording and the
  // repairing read, false the terminal's.
  const bool aviso = MostrarEtapaOpcoes(etapa + QStringLiteral(" ") +
                                            (descartarRepetida ? QStringLiteral("Rede") : QStringLiteral("Locais")),
                                        descartarRepetida ? etapa : etapa + QStringLiteral(" Locais"));
  const QString leitura = QStringLiteral("select %1 from %2 limit 0,1").arg(coluna, tabela);
  TConsulta c;
  // The terminal's string is merged silently: a failed read only leaves it
  // for the next start.
  const bool lida = descartarRepetida ? p.AbreQueryReparando(c, &conexao, leitura, true)
                                      : p.AbreQuery(c, &conexao, leitura, false);
  if (lida) {
    QString guardado = c.Eof() ? QString() : c.Fields(0).AsString();
    c.Close();
    const auto primeira = std::find_if(catalogo.cbegin(), catalogo.cend(),
                                       [](const QString& l) { return !l.trimmed().isEmpty(); });
    if (descartarRepetida && primeira != catalogo.cend() && ChaveRepetida(guardado, *primeira)) {
      // Merging alone would keep both copies, since it removes only keys the catalogue lacks;
      // starting from empty text brings each key back once, with its default.
      ExecutaSqlSemReplicacao(QStringLiteral("update %1 set %2=''").arg(tabela, coluna), &conexao);
      guardado.clear();
    }
    const MesclaOpcoes m = MesclarOpcoes(guardado, catalogo);
    if (m.Mudou)
      ExecutaSqlSemReplicacao(QStringLiteral("update %1 set %2=%3").arg(tabela, coluna, TextoSql(m.Texto)), &conexao);
  }
  // Closes only a notice this call opened; a step shown on the sorting panel has none.
  if (aviso) p.Aviso(QString());
}

}  // namespace

bool TFormProceda::TemDireito(const QString& chave, bool mostrarMensagem) {
  if (Sessao().TemDireito(chave)) return true;
  // No focus control is passed, so the refusal returns false instead of throwing EAbort.
  if (mostrarMensagem)
    MostrarMensagem(ApelidoUsuario.Text +
                        QStringLiteral(" você não tem direito a usar essa função, consulte o administrador de "
                                       "direitos do sistema."),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}

bool TFormProceda::FiltrarEmpresa(const QString& empresaDoRegistro) const {
  return EmpresaVisivel.contains(empresaDoRegistro, Qt::CaseInsensitive);
}

void TFormProceda::CarregaOpcoes(const QString& tabela, const QString& condicao) {
  // Cleared first, so a failed read or an empty result leaves the list empty rather than holding
  // older options.
  MemoApoio.clear();
  TConsulta c(&VarnelLocal);
  c.SetSQL(QStringLiteral("select * from %1 %2").arg(tabela, condicao));
  try {
    c.Open();
  } catch (const ErroBanco& e) {
    RegistraLog(QStringLiteral("Abre Query"), c.SQL() + QLatin1Char('\n') + e.Mensagem);
    return;
  }
  if (c.Eof()) return;
  // Only the first row counts. A column of size 1 named Som holding "T" gives "Som[T]"; any other
  // value, a lower-case "t" included, gives "Som[F]".
  for (int i = 0; i < c.FieldCount(); ++i)
    if (c.FieldInfo(i).Tamanho == 1)
      MemoApoio << c.FieldInfo(i).Nome +
                       (c.Fields(i).AsString() == QLatin1String("T") ? QStringLiteral("[T]") : QStringLiteral("[F]"));
}

bool MostrarEtapaOpcoes(const QString& textoPainel, const QString& textoAviso) {
  TFormProceda& p = *FormProceda;
  if (p.PnOrdenaArquivo && p.PnOrdenaArquivo->isVisible()) {
    p.Ordenando->setText(textoPainel);
    p.TurnoDoProgresso();
    return false;
  }
  p.Aviso(textoAviso);
  return true;
}

void TFormProceda::VerificaConfiguracaoLocalNova() {
  verificarString(*this, VarnelLocal, QStringLiteral("configgrl"), QStringLiteral("configuracaolocal"),
                  ConfigBaseLocal, false, QStringLiteral("Verificando Novas Configurações"));
}

void TFormProceda::VerificaConfiguracaoRedeNova() {
  verificarString(*this, VarnelRede, QStringLiteral("configgeral"), QStringLiteral("configuracao"), ConfigBase, true,
                  QStringLiteral("Verificando Novas Configurações"));
}
