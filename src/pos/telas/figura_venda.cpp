/*
 * Chooses the picture shown beside a sale and the replication indicator. Two labels share the
 * space: Figura holds the logo or a picture from a file, ImLogo a picture stored in the database,
 * and showing one hides the other. MostrarFiguraVenda starts from the logo and replaces it only
 * when something better loads, so a missing row, an unreadable picture or a failed query leaves
 * the logo in place.
 */
#include "pos/telas/figura_venda.h"

#include <QLabel>
#include <QPixmap>
#include <QRandomGenerator>
#include <QVariant>

#include "platform/banco.h"
#include "pos/regras/itens_caixa.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

// Dereferences the global form, which must therefore exist before any function here is called.
TFormProceda& hubFiguraVenda() { return *FormProceda; }

// The first row of a bound query on the network database: each column as
// text, and as its stored bytes (a picture); empty when none (a failed query
// counts as none, logged).
struct TLinhaFiguraVenda {
  // Both lists are filled together, one entry per column in select order, so the same index
  // reaches the text and the bytes of a column.
  QStringList Textos;
  QList<QByteArray> Bytes;
  bool isEmpty() const { return Textos.isEmpty(); }
};
TLinhaFiguraVenda linhaFiguraVenda(const QString& sql, const QList<QPair<QString, QVariant>>& parametros) {
  TLinhaFiguraVenda valores;
  try {
    TConsulta q(&hubFiguraVenda().VarnelRede);
    q.SetSQL(sql);
    for (const auto& [nome, v] : parametros) q.ParamByName(nome) = v;
    q.Open();
    if (q.Eof()) return valores;
    for (int i = 0; i < q.FieldCount(); ++i) {
      valores.Textos << q.Fields(i).AsString();
      valores.Bytes << q.Fields(i).AsBytes();
    }
  } catch (const ErroBanco& e) {
    // The error goes to the log together with the SQL and is not passed on, so a picture problem
    // does not interrupt the sale.
    hubFiguraVenda().RegistraLog(QStringLiteral("localizar free"), sql + QLatin1Char('\n') + e.Mensagem);
  }
  return valores;
}

// Fits a picture into the label, keeping its proportions. The label's minimum size is preferred,
// and the current size serves when either minimum dimension is zero. For a minimum of 200 by 100,
// a 400 by 400 picture becomes 100 by 100.
QPixmap ajustadaFiguraVenda(const QPixmap& figura, const QLabel* alvo) {
  return figura.scaled(alvo->minimumSize().isEmpty() ? alvo->size() : alvo->minimumSize(), Qt::KeepAspectRatio,
                       Qt::SmoothTransformation);
}

// A stored picture in the data-bound picture; false when it is none.
bool mostrarBytesFiguraVenda(const TFiguraVenda& f, const QByteArray& dados) {
  // Nothing on screen changes until the bytes have proved to be a picture, so a false result
  // leaves the logo visible. The size is taken from Figura, whose place ImLogo takes.
  QPixmap figura;
  if (dados.isEmpty() || !figura.loadFromData(dados)) return false;
  f.ImLogo->setPixmap(ajustadaFiguraVenda(figura, f.Figura));
  f.ImLogo->show();
  f.Figura->hide();
  return true;
}

// Gives a number from 0 to n - 1, and 0 when there is nothing to draw from.
int sortearFiguraVenda(int n) { return n > 0 ? int(QRandomGenerator::global()->bounded(n)) : 0; }

// Counts the groups that have a picture; the result is the range for the draws below. A failed
// query counts as 0.
int gruposComFiguraVenda() {
  const TLinhaFiguraVenda l =
      linhaFiguraVenda(QStringLiteral("select count(*) from grupo where jpeg is not null and jpeg<>''"), {});
  return l.isEmpty() ? 0 : l.Textos[0].toInt();
}

}  // namespace

// Returns both labels to their starting state, undoing an earlier stored picture that had hidden
// Figura. The logo in memory comes first, then the bitmap in the program folder; with neither, the
// label is left blank.
void MostrarLogoVenda(const TFiguraVenda& f) {
  TFormProceda& p = hubFiguraVenda();
  f.ImLogo->hide();
  f.ImLogo->clear();
  f.Figura->show();
  QPixmap logo = p.LogoEmpresa;
  if (logo.isNull()) logo.load(p.PastaPrograma() + QStringLiteral("/bmp/logotipo.bmp"));
  if (logo.isNull())
    f.Figura->clear();
  else
    f.Figura->setPixmap(ajustadaFiguraVenda(logo, f.Figura));
}

void MostrarFiguraVenda(const TFiguraVenda& f, const QString& codigo, const QString& empresaLinha, bool fotoProduto,
                        bool figuraRandomica) {
  TFormProceda& p = hubFiguraVenda();
  // 1.
  MostrarLogoVenda(f);
  // A line without its own company is looked up under the default one.
  const QString empresa = empresaLinha.isEmpty() ? p.EmpresaPadrao.Text : empresaLinha;
  using P = QList<QPair<QString, QVariant>>;
  const P chave{{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}};
  // 2. The product's own photo.
  if (fotoProduto && !(codigo + empresaLinha).trimmed().isEmpty()) {
    const TLinhaFiguraVenda produto = linhaFiguraVenda(
        QStringLiteral("select fotoproduto,localfotoproduto from estoque where codigo=:c and empresa=:e limit 0,1"), chave);
    f.ImLogo->hide();
    // Column 0 is the stored photo and column 1 a file path, tried only when the stored photo does
    // not load. This branch always returns, so a product shown by photo never falls back to group
    // pictures.
    if (produto.isEmpty() || mostrarBytesFiguraVenda(f, produto.Bytes[0])) return;
    const QString arquivo = produto.Textos[1].trimmed();
    if (!arquivo.isEmpty()) {
      const QPixmap figura(arquivo);
      if (!figura.isNull()) f.Figura->setPixmap(ajustadaFiguraVenda(figura, f.Figura));
    }
    return;
  }
  // 3. A group picture at random.
  const int grupos = gruposComFiguraVenda();
  if (figuraRandomica) {
    // Two separate draws: the first decides whether a group picture appears at all, the second
    // picks which one.
    if (grupos <= 0 || !SorteioMostraGrupo(sortearFiguraVenda(grupos))) return;
    // The second draw is the row offset. With 5 pictures it runs from 0 to 4, so it always points
    // inside the counted rows; the filter must stay the same as in gruposComFiguraVenda for that
    // to hold.
    const TLinhaFiguraVenda l =
        linhaFiguraVenda(QStringLiteral("select jpeg from grupo where jpeg is not null and jpeg<>'' "
                                        "order by recno limit %1,1")
                             .arg(sortearFiguraVenda(grupos)),
                         {});
    if (!l.isEmpty()) mostrarBytesFiguraVenda(f, l.Bytes[0]);
    return;
  }
  // 4. Now and then the logo (on the counter its draw file); otherwise the
  // picture of the item's subgroup, else of its group.
  if (sortearFiguraVenda(grupos) == 1) {
    // With 5 groups this happens about one time in five; with one group or none the draw is always
    // 0 and this branch is never taken. Without a draw file the logo stays.
    if (!f.ArquivoSorteio.isEmpty()) {
      const QPixmap figura(p.PastaPrograma() + f.ArquivoSorteio);
      if (!figura.isNull()) f.Figura->setPixmap(ajustadaFiguraVenda(figura, f.Figura));
    }
    return;
  }
  if (codigo.isEmpty()) return;
  const TLinhaFiguraVenda grupo =
      linhaFiguraVenda(QStringLiteral("select subgrupo,grupo from estoque where codigo=:c and empresa=:e limit 0,1"), chave);
  if (grupo.isEmpty()) return;
  const QString subgrupo = grupo.Textos[0].trimmed(), principal = grupo.Textos[1].trimmed();
  // The group is consulted only when the subgroup name is blank; a named subgroup without a
  // picture leaves the logo.
  if (!subgrupo.isEmpty()) {
    const TLinhaFiguraVenda l = linhaFiguraVenda(
        QStringLiteral("select jpeg from subgrupo where descricao=:d limit 0,1"), P{{QStringLiteral("d"), subgrupo}});
    if (!l.isEmpty()) mostrarBytesFiguraVenda(f, l.Bytes[0]);
  } else if (!principal.isEmpty()) {
    const TLinhaFiguraVenda l = linhaFiguraVenda(
        QStringLiteral("select jpeg from grupo where descricao=:d limit 0,1"), P{{QStringLiteral("d"), principal}});
    if (!l.isEmpty()) mostrarBytesFiguraVenda(f, l.Bytes[0]);
  }
}

// Tests the replication server and shows the answer as icon and tooltip, also storing it as 1 or 0
// in the label's "Tag" property. The test runs on each call, with an empty host name while
// Variaveis is not set.
void MostrarReplicacaoVenda(QLabel* indicador) {
  TFormProceda& p = hubFiguraVenda();
  const bool responde = p.TestarServidorReplicacao(Variaveis ? QString(Variaveis->ReplicacaoHostName) : QString());
  indicador->setProperty("Tag", responde ? 1 : 0);
  indicador->setPixmap(QPixmap(p.PastaPrograma() + (responde ? QStringLiteral("/bmp/replicacaoon.bmp")
                                                             : QStringLiteral("/bmp/replicacaooff.bmp"))));
  indicador->setToolTip(responde ? QStringLiteral("Replicação ligada") : QStringLiteral("Replicação desligada"));
}
