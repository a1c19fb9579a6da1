/*
 * Resolves a document code to database records and offers them in a pop-up menu. VerificarModulos
 * asks ModulosDoDocumento for the entries, which first derives a record number from the code and
 * then tests the code's form, confirming each record through TLocalizadorDocumento. Each entry's
 * record number and label travel inside its menu action, where EntrarModulo reads them back to
 * open the document. The form deletes itself on closing, so it has to be created with new.
 */
#include "shell/acesso_modulo.h"

#include <QApplication>
#include <QCursor>

#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/modulos_pendentes.h"

// A QPointer turns null by itself when the form it holds is deleted on close.
QPointer<TVrAcessoModulo> VrAcessoModulo;

// Shared last step of the lookups: the caller sets the text and parameters, and this opens the
// query and takes the first column of the first row. Zero stands for "no record" everywhere in
// this code.
qint64 TLocalizadorDocumento::primeiro(TConsulta& q) {
  try {
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
  } catch (const ErroBanco& e) {
    // A missing table is answered with 0 and not logged; other errors are logged with the final
    // SQL text.
    if (FormProceda && e.Codigo != CodigoErro::TabelaInexistente)
      FormProceda->RegistraLog(QStringLiteral("localizar free"), q.TextoFinal() + QStringLiteral("\r\n") + e.Mensagem);
    return 0;
  }
}

qint64 TLocalizadorDocumento::PorNumero(const QString& tabela, const QString& numero) {
  TConsulta q(&m_conexao);
  // A table name cannot be bound as a parameter, so it is joined into the text. Callers must pass
  // fixed names, as ModulosDoDocumento does.
  q.SetSQL(QStringLiteral("select recno from ") + tabela + QStringLiteral(" where numero=:numero limit 1"));
  q.ParamByName(QStringLiteral("numero")) = numero;
  return primeiro(q);
}

qint64 TLocalizadorDocumento::PorNumeroEmpresa(const QString& tabela, const QString& numero, const QString& empresa) {
  if (empresa.isEmpty()) return PorNumero(tabela, numero);
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select recno from ") + tabela +
           QStringLiteral(" where numero=:numero and empresa=:empresa limit 1"));
  q.ParamByName(QStringLiteral("numero")) = numero;
  q.ParamByName(QStringLiteral("empresa")) = empresa;
  return primeiro(q);
}

qint64 TLocalizadorDocumento::PorRecno(const QString& tabela, qint64 recno) {
  // Lets callers pass on a 0 from an earlier lookup without running a query.
  if (recno <= 0) return 0;
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select recno from ") + tabela + QStringLiteral(" where recno=:recno limit 1"));
  q.ParamByName(QStringLiteral("recno")) = recno;
  return primeiro(q);
}

QString CodigoSemParcela(const QString& codigo) {
  if (codigo.contains(QLatin1Char('['))) return codigo;
  // Cuts at the first "-F": "VN-00000123/12-F03" becomes "VN-00000123/12". Tagged codes have
  // already returned, so a "-F" inside them survives.
  const int f = codigo.indexOf(QLatin1String("-F"));
  return f >= 0 ? codigo.left(f) : codigo;
}

namespace {

bool naListaDeTipos(const QString& trecho) {
  // The length test matters because contains() is true for an empty string, which is what mid(4,
  // 3) gives for a short code.
  return trecho.size() == 3 && QString::fromLatin1(kTiposMovimento).contains(trecho);
}

}  // namespace

std::vector<EntradaAcesso> ModulosDoDocumento(const QString& codigo, const QString& empresa,
                                              const QString& nomeModulo, TLocalizadorDocumento& localizar) {
  const QString c = CodigoSemParcela(codigo);
  // Tags are searched in this upper-case copy, so "fin=[77]" works too; document prefixes such as
  // "OP-" are tested in c exactly as written.
  const QString u = c.toUpper();
  qint64 r = 0;
  if (c.contains(QLatin1Char('['))) {
    const int inicio = c.indexOf(QLatin1Char('[')) + 1;
    // For "FIN=[77]" this reads "77]", the cut at the bracket leaves "77" and r becomes 77. Text
    // without digits gives 0, which PorRecno answers with 0.
    QString dentro = c.mid(inicio, 20);
    const int fim = dentro.indexOf(QLatin1Char(']'));
    if (fim >= 0) dentro = dentro.left(fim);
    r = TFormProceda::SoNumeros(dentro).trimmed().toLongLong();
  } else {
    // A later hit replaces an earlier one and a miss keeps r. For an "OR-" code a record in os
    // therefore wins over one in producao.
    auto trocar = [&r](qint64 achado) {
      if (achado > 0) r = achado;
    };
    if (c.contains(QLatin1String("OP-")) || c.contains(QLatin1String("OR-")))
      trocar(localizar.PorNumero(QStringLiteral("producao"), c));
    if (c.contains(QLatin1String("OS-")) || c.contains(QLatin1String("OR-")))
      trocar(localizar.PorNumero(QStringLiteral("os"), c));
    // These lookups go by number alone, whatever the company; r is the fallback when the lookup by
    // company below finds nothing. Here the kind is read after four leading characters.
    if (naListaDeTipos(c.mid(4, 3))) trocar(localizar.PorNumero(QStringLiteral("venda"), c));
  }

  std::vector<EntradaAcesso> e;
  auto adicionar = [&e](const char* rotulo, const char* modulo, qint64 recno, const QString& dica = QString()) {
    const QString r = QString::fromUtf8(rotulo);
    // Without its own hint an entry uses its caption, because EntrarModulo passes the hint on as
    // the document label.
    e.push_back({r, QString::fromLatin1(modulo), recno, dica.isEmpty() ? r : dica});
  };
  const bool erp = nomeModulo == QLatin1String(kModuloErp);

  // First group: the first test that holds decides.
  if (c.contains(QLatin1String("OP-"))) {
    // The record of the given company is preferred; r is tried only when that company has none.
    qint64 achado = localizar.PorNumeroEmpresa(QStringLiteral("producao"), c, empresa);
    if (!achado) achado = localizar.PorRecno(QStringLiteral("producao"), r);
    if (achado) adicionar("Produção", "PRODUCAO", achado);
  } else if (c.contains(QLatin1String("OR-"))) {
    // An "OR-" code can stand in both tables, so production and service order are looked up
    // separately and both may add entries.
    if (const qint64 achado = localizar.PorNumeroEmpresa(QStringLiteral("producao"), c, empresa))
      adicionar("Produção", "PRODUCAO", achado);
    if (const qint64 os = localizar.PorNumeroEmpresa(QStringLiteral("os"), c, empresa)) {
      if (erp) adicionar("Solvetra", "SOLVETRA", os);
      adicionar("Orçamento", "ESTOQUE", os);
      adicionar("Oficina", "OFICINA", os);
    } else if (const qint64 os = localizar.PorRecno(QStringLiteral("os"), r)) {
      adicionar("Solvetra", "SOLVETRA", os);
      adicionar("Orçamento", "ESTOQUE", os);
      adicionar("Oficina", "OFICINA", os);
    }
  } else if (u.contains(QLatin1String("FIN=")) || u.contains(QLatin1String("COB="))) {
    if (const qint64 achado = localizar.PorRecno(QStringLiteral("recpag"), r)) adicionar("Financeiro", "INTEGRAX", achado);
  } else if (u.contains(QLatin1String("CTR="))) {
    if (const qint64 achado = localizar.PorRecno(QStringLiteral("clicont"), r))
      adicionar("Contrato Talcor", kModuloErp, achado);
  } else if (u.contains(QLatin1String("FIL="))) {
    if (const qint64 achado = localizar.PorRecno(QStringLiteral("os"), r)) adicionar("Solvetra", "SOLVETRA", achado);
  } else if (u.contains(QLatin1String("ATA="))) {
    if (const qint64 achado = localizar.PorRecno(QStringLiteral("ata"), r)) adicionar("Ata", kModuloErp, achado);
  } else if (u.contains(QLatin1String("PRO="))) {
    if (const qint64 achado = localizar.PorRecno(QStringLiteral("procedimento"), r))
      adicionar("Procedimento", kModuloErp, achado);
  } else if (naListaDeTipos(c.mid(4, 3)) || naListaDeTipos(c.left(3)) || c.startsWith(QLatin1String("PV"))) {
    qint64 achado = localizar.PorNumeroEmpresa(QStringLiteral("venda"), c, empresa);
    if (!achado) achado = localizar.PorRecno(QStringLiteral("venda"), r);
    if (achado) adicionar("Movimento", "ESTOQUE", achado);
  }

  // Second group.
  static const char* const kSindicato[][2] = {{"LIC=", "sindicatolicitacao"}, {"PRC=", "sindicatoprocesso"},
                                              {"JUR=", "sindicatojuridico"},  {"SDC=", "sindicatodocumento"},
                                              {"COM=", "sindicatocomunicacao"}, {"DPS=", "sindicatodespesa"}};
  // The second group runs whatever the first one added. The flag is set as soon as a tag matches,
  // even if its record is not found, so a tagged code does not go on to the "OS-" test.
  bool decidido = false;
  for (const auto& s : kSindicato) {
    if (!u.contains(QLatin1String(s[0]))) continue;
    decidido = true;
    const QString tabela = QString::fromLatin1(s[1]);
    // The six tags share one caption, so the table name goes along as the hint to tell them apart.
    if (const qint64 achado = localizar.PorRecno(tabela, r)) adicionar("Sindicato", "SINDICATO", achado, tabela);
    break;
  }
  if (!decidido && c.contains(QLatin1String("OS-"))) {
    // For an untagged code r comes from the lookup by number above; an unknown number leaves it 0
    // and adds nothing.
    if (const qint64 os = localizar.PorRecno(QStringLiteral("os"), r)) {
      adicionar("Solvetra", "SOLVETRA", os);
      adicionar("Ordem de Serviço", "ESTOQUE", os);
      adicionar("Oficina", "OFICINA", os);
    }
  }
  return e;
}

TVrAcessoModulo::TVrAcessoModulo(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TVrAcessoModulo"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Dúvidas"));
  ModuloVinculado = new QMenu(this);
  ModuloVinculado->setObjectName(QStringLiteral("ModuloVinculado"));
  connect(ModuloVinculado, &QMenu::triggered, this, &TVrAcessoModulo::EntrarModulo);
  // The form goes once the menu closed, after its click ran.
  connect(ModuloVinculado, &QMenu::aboutToHide, this, [this] {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  });
}

void TVrAcessoModulo::VerificarModulos(const QString& codigo, const QString& empresa, int x, int y, QWidget* chamador) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  m_chamador = chamador;
  ModuloVinculado->clear();
  std::vector<EntradaAcesso> entradas;
  if (FormProceda) {
    TLocalizadorDocumento localizar(FormProceda->VarnelRede);
    entradas = ModulosDoDocumento(codigo, empresa, Variaveis ? Variaveis->NomeModulo : QString(), localizar);
  }
  for (const EntradaAcesso& e : entradas) {
    QAction* a = ModuloVinculado->addAction(e.Rotulo);
    // The action carries what EntrarModulo needs: the record number as data and the label as
    // tooltip.
    a->setData(e.Recno);
    a->setToolTip(e.Dica);
    a->setProperty("ImageIndex", FormProceda ? 1 + FormProceda->IndiceModulo(e.Modulo) : 0);
  }
  // Restored before the menu or the message shows, so the user does not face them with the wait
  // cursor.
  QApplication::restoreOverrideCursor();
  if (!entradas.empty()) {
    // popup() returns at once, and the form lives until the menu hides. The other branch shows no
    // menu, so it has to close the form itself.
    ModuloVinculado->popup(QPoint(x, y));
  } else {
    MostrarMensagem((FormProceda ? FormProceda->ApelidoUsuario.Text : QString()) +
                        QStringLiteral(" não foi encontrado nenhum documento relacionado a [") +
                        CodigoSemParcela(codigo) + QStringLiteral("] !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    close();
  }
}

void TVrAcessoModulo::EntrarModulo(QAction* entrada) {
  if (!entrada) return;
  // The caller is held in a QPointer, so one destroyed while the menu was open reads as null here.
  if (m_chamador) m_chamador->showMinimized();
  EditarDocumento(entrada->toolTip(), TFormProceda::InteiroParaTexto(entrada->data().toLongLong()), m_chamador);
  close();
}
