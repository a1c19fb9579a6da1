// The entries that do more than bind their table: the union's records
// opened by their number, the organizer's activities of an employee or a
// sector and of one activity, the profile base with its guarded pages,
// the kits and raw-material kits of the restaurant's edition, the town
// hall's tables in large letters; and the organizer's activity of a row.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/ferramentas_tabelas.h"
#include "tabelas/regras/filtro_tabela.h"
#include "tabelas/regras/paginas_tabelas.h"
#include "tabelas/telas/tabela.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

bool entradaEspecial(const TEntradaTabela& e, const char* nome) { return QLatin1String(e.Entrada) == QLatin1String(nome); }

// The union's records a caller opens by their number.
bool entradaPorRecno(const TEntradaTabela& e) {
  for (const char* n : {"EditarSindicatoDocumento", "EditarSindicatoDespesa", "EditarSindicatoProcesso",
                        "EditarSindicatoJuridico", "EditarSindicatoLicitacao", "EditarSindicatoComunicacao"})
    if (entradaEspecial(e, n)) return true;
  return false;
}

// The restaurant's edition word.
bool edicaoMelvora(const QStringList& argumentos) {
  return argumentos.value(0).trimmed().compare(QLatin1String("Melvora"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString TTabelasAdmin::sqlDaEntrada(const TEntradaTabela& e, const QStringList& argumentos) const {
  // A record number is a number: written as one, never as the caller's text.
  if (entradaPorRecno(e) && !argumentos.value(0).isEmpty())
    return QStringLiteral("select * from ") + QLatin1String(e.Tabela) + QStringLiteral(" where recno=") +
           QString::number(RotinasNumero::TextoParaInteiro(argumentos.value(1)));
  if (entradaEspecial(e, "EditarTessaraOrganizerVendedorAtividade")) {
    const QString funcionario = argumentos.value(0).trimmed();
    if (!funcionario.isEmpty())
      return QStringLiteral("select recno,nome,apelido from vendedor where recno=") +
             QString::number(RotinasNumero::TextoParaInteiro(funcionario));
    return QStringLiteral("select recno,nome,apelido from vendedor where demissao is null or demissao=''");
  }
  if (entradaEspecial(e, "EditarTessaraOrganizerAtividadeSetor"))
    return QStringLiteral("select * from icatividade where setor=") + TextoSql(argumentos.value(0)) +
           QStringLiteral(" order by nomeatividade ");
  if (entradaEspecial(e, "EditarIcAtividade")) {
    // An activity or a responsible given: the table opens filtered on them
    // (the lookups pass "0" for no responsible).
    const QString atividade = argumentos.value(0).trimmed();
    QString responsavel = argumentos.value(2).trimmed();
    if (responsavel == QLatin1String("0")) responsavel.clear();
    const TPaginaFiltro* pagina = PaginaFiltro(QStringLiteral("icatividade"));
    if (pagina && (!atividade.isEmpty() || !responsavel.isEmpty())) {
      QStringList textos;
      for (const TCampoFiltro& c : pagina->Campos)
        textos << (QLatin1String(c.Nome) == QLatin1String("FtAtividadeAtividade")     ? atividade
                   : QLatin1String(c.Nome) == QLatin1String("FtAtividadeResponsavel") ? responsavel
                                                                                       : QString());
      // The window's filter is that clause: dropping it shows every activity.
      FiltroTabela = ClausulaFiltro(*pagina, textos);
      return SqlDoFiltro(*pagina, FiltroTabela, QStringLiteral("nomeatividade"));
    }
  }
  return QString();
}

void TTabelasAdmin::prepararEspecial(const TEntradaTabela& e, TConsultaTabela& q, const QStringList& argumentos) {
  const auto tem = [](const QString& d) { return FormProceda && FormProceda->TemDireito(d); };
  if (entradaEspecial(e, "EditarPrefeituraLocalProva") || entradaEspecial(e, "EditarPrefeituraCadastro")) {
    QFont letra = Grid1->font();
    letra.setPointSize(14);
    Grid1->setFont(letra);
  } else if (entradaEspecial(e, "EditarSindicatoDocumento")) {
    BtTessara->setVisible(tem(QStringLiteral("sindicatodocumentotessara")));
  } else if (entradaEspecial(e, "EditarKelvarPerfil")) {
    q.DefinirSomenteLeitura(QStringLiteral("ativo"), !tem(QStringLiteral("kelvarperfilatvdesativar")));
  } else if (entradaEspecial(e, "EditarIcAtividade")) {
    // The filter's fields hold what the table was opened on.
    QString responsavel = argumentos.value(2).trimmed();
    if (responsavel == QLatin1String("0")) responsavel.clear();
    QWidget* pagina = paginaFiltro(*PaginaFiltro(QStringLiteral("icatividade")));
    pagina->findChild<QLineEdit*>(QStringLiteral("FtAtividadeAtividade"))->setText(argumentos.value(0).trimmed());
    pagina->findChild<QLineEdit*>(QStringLiteral("FtAtividadeResponsavel"))->setText(responsavel);
  } else if (entradaEspecial(e, "EditarKit") && edicaoMelvora(argumentos)) {
    const bool imagem = tem(QStringLiteral("melvorakitimagem"));
    Excluir->setVisible(tem(QStringLiteral("melvorakitexcluir")));
    Incluir->setVisible(tem(QStringLiteral("melvorakitincluir")));
    Imprimir->setVisible(tem(QStringLiteral("melvorakitimprimir")));
    Alterar->setEnabled(tem(QStringLiteral("melvorakitalterar")));
    ImagemFast->setEnabled(imagem);
    BtLimparImagem->setEnabled(imagem);
  } else if (entradaEspecial(e, "EditarKitPrima")) {
    // Typing in one of the kit's filter fields empties the others.
    QWidget* pagina = paginaFiltro(*PaginaFiltro(QStringLiteral("kitprima")));
    for (QLineEdit* campo : pagina->findChildren<QLineEdit*>()) {
      if (campo->property("limpaKit").toBool()) continue;
      campo->setProperty("limpaKit", true);
      connect(campo, &QLineEdit::textEdited, this, [pagina, nome = campo->objectName()] {
        const auto preenchido = [pagina](const QString& c) {
          auto* e = pagina->findChild<QLineEdit*>(c);
          return e && !e->text().isEmpty();
        };
        // setText sends no textEdited: clearing does not cascade.
        for (const QString& c : FiltrosKitALimpar(nome, preenchido))
          if (auto* e = pagina->findChild<QLineEdit*>(c)) e->clear();
      });
    }
  }
}

void TTabelasAdmin::depoisEspecial(const TEntradaTabela& e, const QStringList& argumentos) {
  TConsultaTabela* q = Consulta();
  if (!q) return;
  if (entradaEspecial(e, "EditarKitPrima")) {
    const bool melvora = edicaoMelvora(argumentos);
    TituloTabela = melvora ? QStringLiteral("Tabela de Índice técnico de produção") : QStringLiteral("Kit de Matéria Prima");
    legendar(true);
    TiposListagem = melvora ? QStringList{QStringLiteral("Receita única"), QStringLiteral("Receita Listagem")}
                            : QStringList{};
  } else if (entradaEspecial(e, "EditarKit")) {
    const TCampoTabela* produto = q->Campo(QStringLiteral("CODIGOPRODUTO"));
    TituloTabela = produto && produto->Rotulo == QStringLiteral("Código do Procedimento [ F3 ]")
                       ? QStringLiteral("Kit de Procedimentos")
                       : QStringLiteral("Kit de Produtos");
    legendar(true);
    MontaPickup();
    if (edicaoMelvora(argumentos) && Pg->indexOf(PgTreeView) >= 0) {
      Pg->setTabText(Pg->indexOf(PgTreeView), QStringLiteral("Imagem do kit para FastFood"));
      Pg->tabBar()->moveTab(Pg->indexOf(PgTreeView), 0);
      Pg->show();
    }
  } else if (entradaEspecial(e, "EditarSindicatoDsst")) {
    Pg->setCurrentWidget(PgMemo);
  } else if (entradaEspecial(e, "EditarCursoAudioVisual")) {
    // The links are typed in small letters.
    connect(Db[0], &QLineEdit::textEdited, Db[0], [campo = Db[0]](const QString& t) {
      if (t != t.toLower()) campo->setText(t.toLower());
    });
  }
}

void TTabelasAdmin::guardarPaginas() {
  if (!m_paginas) return;
  const auto tem = [](const char* d) { return BotaoOferecido(d, [](const QString& c) {
                                         return FormProceda && FormProceda->TemDireito(c);
                                       }); };
  // A page only some users may change refuses the others' typing.
  for (size_t i = 0; i < m_paginas->DireitosTextos.size() && i < 4; ++i)
    DbWord[i]->setProperty("guardado", *m_paginas->DireitosTextos[i] && !tem(m_paginas->DireitosTextos[i]));
  // Fields only some users may change: read-only and grey for the others.
  for (const auto& [slot, direito] : m_paginas->DireitosComplementares) {
    Db[slot]->setProperty("semDireito", !tem(direito));
    CorSaida(Db[slot]);
  }
}

void TTabelasAdmin::BtTessaraClick() {
  TConsultaTabela* q = Consulta();
  if (!q || !FormProceda) return;
  // A row not yet written has no number the activity can name.
  const QString recno = q->Linha() >= 0 ? q->Texto(QStringLiteral("recno")).trimmed() : QString();
  if (recno.isEmpty() || q->Estado() == EstadoConsulta::Inserindo) {
    MostrarMensagem(AtalhosHub::apelido() +
                        QStringLiteral(", é necessário gravar o registro com conteúdo para acessar o tessara !!!"),
                    QStringLiteral("Informativo"), QStringLiteral("OK"));
    Grid1->setFocus();
    return;
  }
  const TChaveTessara chave = ChaveTessara(q->Tabela(), [q](const QString& c) { return q->Texto(c).trimmed(); });
  if (chave.Chave.isEmpty()) return;
  FormProceda->AbrirAtividadeTessara(chave.Chave, chave.Assunto);
}
