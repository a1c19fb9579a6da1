/*
 * Gives the catalogue's table queries their behaviour: each query is built on first use, tied to a
 * database connection, and has the handlers named in its catalogue entry bound to its insert,
 * edit, post, cancel, delete and scroll events. A handler stops an operation by throwing EAbort.
 * The steps before a post or a delete also fill the query's Escrita with what must go along with
 * the write. Values carried from one event to a later one, such as the last saved values and the
 * pending minutes, are kept in the TTabela object. Rules registered by other units run after the
 * built-in steps of post and delete.
 */
#include "tabelas/telas/tabela.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <stdexcept>

#include "platform/aplicacao.h"
#include "shared/vizinhos.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "tabelas/dados/gravacao_tabela.h"
#include "tabelas/dados/numero_ata.h"
#include "shared/dados/nucleo.h"
#include "tabelas/regras/campos_tabelas.h"
#include "tabelas/telas/tabela_regras.h"

TTabela* Tabela = nullptr;

namespace {

using EvTab = EventoConsulta;
using BotaoTab = TJanelaConsulta::Botao;

// The list is a static inside the function, so it exists at the first call even when a unit
// registers its rules during static initialisation.
std::vector<std::function<void(TTabela&)>>& registrosDeRegrasTabela() {
  static std::vector<std::function<void(TTabela&)>> registros;
  return registros;
}

QString apelidoTabela() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

// A query without a window is offered nothing, so the insert and edit handlers refuse it.
bool oferecidoTabela(const TConsultaTabela& q, BotaoTab botao) { return q.Janela && q.Janela->Oferecido(botao); }

void statusTabela(TJanelaConsulta* janela, int painel, const QString& texto) {
  if (janela) janela->MostrarStatus(painel, texto);
}

bool mesmaConsultaTabela(const TConsultaTabela& q, const char* nome) {
  return q.Nome().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// Red goes in the lowest byte and blue in the third: red 255, green 128, blue 0 gives 32768 + 255
// = 33023.
int corBgrTabela(const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); }

// A value of the module as the grid shows it.
QString textoDoValorTabela(const TConsultaTabela& q, const QString& campo, const QVariant& valor) {
  const TCampoTabela* c = q.Campo(campo);
  // A number is first written with a decimal point and four places (12.5 as 12.5000), then
  // formatted by the column's kind; a column the query does not know counts as a decimal.
  if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Int)
    return TextoDaGrade(c ? c->Tipo : TipoColuna::Decimal, QString::number(valor.toDouble(), 'f', 4));
  return valor.toString();
}

// Shows a refusal on the window of the query (its field selected), then
// stops the operation.
[[noreturn]] void recusarTabela(TConsultaTabela& q, const QString& campo, const QString& mensagem,
                                const QString& tipo, const QString& titulo = QString()) {
  const QString legenda = titulo.isEmpty() ? kAtencao : titulo;
  if (q.Janela)
    q.Janela->RecusarComTitulo(q, campo, mensagem, tipo, legenda);
  else
    MostrarMensagem(mensagem, legenda, tipo);
  // Callers count on not coming back from here: the code after a refusal takes the row as
  // accepted.
  throw EAbort{};
}

}  // namespace

// The global is set before any rule is registered, since a registrar that asks for TabelaGarantida
// would otherwise build another object, which would run the registrars again. The rules are in
// place before TabelaCreate makes the first queries.
TTabela::TTabela(QObject* pai) : QObject(pai) {
  setObjectName(QStringLiteral("Tabela"));
  if (!Tabela) Tabela = this;
  RegistrarRegrasProprias(*this);
  for (const auto& registrar : registrosDeRegrasTabela()) registrar(*this);
  TabelaCreate();
}

// Only the object the global points to clears it, so the end of a second instance leaves the first
// one reachable.
TTabela::~TTabela() {
  if (Tabela == this) Tabela = nullptr;
}

// The new pointer is not kept here because the constructor itself fills the global. FormProceda
// owns the object as its parent; while there is no form, the object has no owner.
TTabela& TabelaGarantida() {
  if (!Tabela) new TTabela(FormProceda);
  return *Tabela;
}

// The registrar is kept for objects built later and run at once on the one that exists, so a unit
// may register before or after the object is made. Nothing looks for duplicates: a function
// registered twice adds its rules twice.
void RegistrarRegrasTabela(std::function<void(TTabela&)> registrar) {
  registrosDeRegrasTabela().push_back(registrar);
  if (Tabela) registrar(*Tabela);
}

// The lower-case name is the key, so "Ata" and "ATA" are one query. A name the catalogue does not
// have throws std::out_of_range, never returning an empty query. The map holds the query by
// unique_ptr, so the reference stays good while others are added.
TConsultaTabela& TTabela::Consulta(const QString& nome) {
  const QString chave = nome.toLower();
  auto it = m_consultas.find(chave);
  if (it == m_consultas.end()) {
    const TConsultaCatalogo* c = ConsultaDoCatalogo(nome);
    if (!c) throw std::out_of_range(("consulta sem catálogo: " + nome).toStdString());
    auto q = std::make_unique<TConsultaTabela>(*c, nullptr);
    conectar(*q);
    ligar(*q);
    // The rules are looked up at each call, not when the query is built, so those registered later
    // count too. The query's own rule for a column wins over the one under "*", the reverse of the
    // running order in AntesGravar.
    q->RegrasDoCampo = [this, nome = c->Nome](const QString& campo) -> const TConsultaTabela::TRegrasCampo* {
      for (const QString& chave : {nome, QStringLiteral("*")})
        if (const TRegrasConsulta* r = regrasDe(chave)) {
          const auto it = r->Campos.find(campo.toLower());
          if (it != r->Campos.end()) return &it->second;
        }
      return nullptr;
    };
    it = m_consultas.emplace(chave, std::move(q)).first;
  }
  return *it->second;
}

// Unlike Consulta, never builds the query: null means nobody has used it yet. It serves where
// another query matters only if it is already in use.
TConsultaTabela* TTabela::Criada(const QString& nome) const {
  const auto it = m_consultas.find(nome.toLower());
  return it == m_consultas.end() ? nullptr : it->second.get();
}

TConsultaTabela* TTabela::DaTabela(const QString& tabela) {
  const TConsultaCatalogo* c = ConsultaDaTabela(tabela);
  return c ? &Consulta(c->Nome) : nullptr;
}

// The queries stay in the map after a window closes, and a detail list holds its master's window
// as well, so all of them are searched; one left out would keep a pointer to a destroyed window.
void TTabela::EsquecerJanela(TJanelaConsulta* janela) {
  for (auto& [nome, q] : m_consultas) {
    (void)nome;
    if (q->Janela == janela) q->Janela = nullptr;
  }
}

// Asking creates an empty set of rules, so registrars can add to it straight away; regrasDe only
// looks and gives null. The key "*" holds the rules applied to all queries.
TRegrasConsulta& TTabela::Regras(const QString& consulta) { return m_regras[consulta.toLower()]; }

const TRegrasConsulta* TTabela::regrasDe(const QString& chave) const {
  const auto it = m_regras.find(chave.toLower());
  return it == m_regras.end() ? nullptr : &it->second;
}

// Without the main form the query gets no connection here, which is why later steps test Conexao.
// The pointers lead into the form's own members, so the form must outlive their use.
void TTabela::conectar(TConsultaTabela& q) {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  switch (q.Catalogo.Conexao) {
    case ConexaoConsulta::Rede: q.Conexao = &p.VarnelRede; break;
    case ConexaoConsulta::Tmp: q.Conexao = &p.Tmp; break;
    case ConexaoConsulta::Local: q.Conexao = &p.VarnelLocal; break;
    case ConexaoConsulta::Remota: q.Conexao = &p.VarnelInternet; break;
  }
  q.Rede = q.Conexao == &p.VarnelRede;
  // The global form is read again at each warning instead of being captured, so a warning that
  // comes while there is no form is dropped.
  q.AoAvisar = [](const QString& texto) {
    if (FormProceda) FormProceda->Aviso(texto);
  };
  // The news table is named with the site database's name.
  if (mesmaConsultaTabela(q, "NewTech") && !p.VarnelInternet.Database.isEmpty())
    q.Prefixo = p.VarnelInternet.Database + QLatin1Char('.');
}

// Turns a catalogue entry into a callable. Nenhum gives an empty function, so whoever runs a slot
// must test it first. The event matters to Scroll alone, which can be bound before or after the
// move and has to know which of the two it is.
TConsultaTabela::Evento TTabela::Handler(Manipulador m, EventoConsulta e) {
  switch (m) {
    case Manipulador::Nenhum: return {};
    case Manipulador::Scroll: {
      const bool antes = e == EvTab::BeforeScroll;
      return [this, antes](TConsultaTabela& q) { Scroll(&q, q.Janela, antes); };
    }
    case Manipulador::AfterScroll: return [this](TConsultaTabela& q) { AfterScroll(q); };
    case Manipulador::ScrollFigura: return [this](TConsultaTabela& q) { ScrollFigura(q); };
    case Manipulador::ScrollAux: return [this](TConsultaTabela& q) { ScrollAux(q); };
    case Manipulador::AntesIncluir: return [this](TConsultaTabela& q) { AntesIncluir(q); };
    case Manipulador::AborteInclusao: return [this](TConsultaTabela& q) { AborteInclusao(q); };
    case Manipulador::AuxAntesIncluir: return [this](TConsultaTabela& q) { AuxAntesIncluir(q); };
    case Manipulador::Inserir: return [this](TConsultaTabela& q) { Inserir(q); };
    case Manipulador::AuxDepoisIncluir: return [this](TConsultaTabela& q) { AuxDepoisIncluir(q); };
    case Manipulador::AntesEditar: return [this](TConsultaTabela& q) { AntesEditar(q); };
    case Manipulador::Alterar: return [this](TConsultaTabela& q) { Alterar(q); };
    case Manipulador::AntesGravar: return [this](TConsultaTabela& q) { AntesGravar(q); };
    case Manipulador::Gravado: return [this](TConsultaTabela& q) { Gravado(q); };
    case Manipulador::Cancel: return [this](TConsultaTabela& q) { Cancel(q); };
    case Manipulador::AntesExcluir: return [this](TConsultaTabela& q) { AntesExcluir(q); };
    case Manipulador::Deletado: return [this](TConsultaTabela& q) { Deletado(q); };
    case Manipulador::AuxkitPrimaAfterDelete: return [this](TConsultaTabela& q) { AuxkitPrimaAfterDelete(q); };
    case Manipulador::CalcFieldGenerico: return [this](TConsultaTabela& q) { CalcFieldGenerico(q); };
  }
  return {};
}

void TTabela::ligar(TConsultaTabela& q) {
  // All the slots are filled from the catalogue first; the wraps below then take what is there and
  // build on it, so this loop cannot move after them.
  for (int e = 0; e < kEventosConsulta; ++e) q.Eventos[size_t(e)] = Handler(q.Catalogo.Eventos[size_t(e)], EvTab(e));
  // A master's detail list is the row's also right after an insert begins
  // (none yet), is saved or is cancelled, where no scroll moves it: it never
  // shows the rows of the master that was current before.
  if (DetalheDoMestre(q.Nome()))
    for (EvTab e : {EvTab::AfterInsert, EvTab::AfterPost, EvTab::AfterCancel}) {
      // The earlier handler is copied out before its slot is replaced; calling it through the slot
      // would run the new function again without end.
      TConsultaTabela::Evento antes = q.Eventos[size_t(e)];
      q.Eventos[size_t(e)] = [this, antes](TConsultaTabela& c) {
        if (antes) antes(c);
        AbrirDetalhe(c);
      };
    }
  // What the row's scroll shows (its detail list, its page) is the row
  // moved to: the before-scroll binding runs again after the move where no
  // after-scroll binding does it.
  if (q.Catalogo.Evento(EvTab::BeforeScroll) == Manipulador::Scroll &&
      q.Catalogo.Evento(EvTab::AfterScroll) != Manipulador::Scroll) {
    TConsultaTabela::Evento depois = q.Eventos[size_t(EvTab::AfterScroll)];
    q.Eventos[size_t(EvTab::AfterScroll)] = [this, depois](TConsultaTabela& c) {
      // Scroll runs first because it clears the status panels; whatever the after-scroll handler
      // writes there then stays.
      Scroll(&c, c.Janela, false);
      if (depois) depois(c);
    };
  }
}

// --- creation -------------------------------------------------------------------

void TTabela::TabelaCreate() {
  // The company columns only where several companies share the database.
  const bool varias = FormProceda && FormProceda->MultiEmpresa.Text == QLatin1String("S");
  // This also builds every query the list names, since the visibility is set on the query object
  // itself.
  for (const auto& [consulta, coluna] : ColunasDeEmpresa()) Consulta(consulta).DefinirVisivel(coluna, varias);
}

// --- insert -----------------------------------------------------------------------

void TTabela::AntesIncluir(TConsultaTabela& q) {
  if (!oferecidoTabela(q, BotaoTab::Incluir)) throw EAbort{};
}

void TTabela::AborteInclusao(TConsultaTabela& q) {
  // Lets a row in only while the query is empty. Besides the queries whose catalogue entry names
  // it, numerarAta puts it on the minutes.
  if (!q.Vazia() || !oferecidoTabela(q, BotaoTab::Incluir)) throw EAbort{};
}

void TTabela::Inserir(TConsultaTabela& q) {
  ValorAnterior.clear();
  if (mesmaConsultaTabela(q, "Ata")) {
    // numerarAta leaves by throwing EAbort on success as on failure, so nothing below runs for the
    // minutes.
    numerarAta(q);
    return;
  }
  TContextoInsercao contexto;
  if (FormProceda) {
    contexto.Agora = FormProceda->DataHoraDisplay.Text;
    contexto.Hoje = FormProceda->DataDisplay.Text;
  }
  contexto.Relogio = QDateTime::currentDateTime();
  // The form's displays come first; the workstation's clock fills in only when they are empty or
  // there is no form.
  if (contexto.Agora.isEmpty()) contexto.Agora = contexto.Relogio.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  if (contexto.Hoje.isEmpty()) contexto.Hoje = contexto.Relogio.date().toString(QStringLiteral("dd/MM/yyyy"));
  contexto.Usuario = apelidoTabela();
  contexto.Ultimos = UltimosValores;
  // An account's share is summed on the network database. A query that fails counts as 0, so it
  // does not stop the insert.
  contexto.RateioDaConta = [](const QString& conta) {
    if (!FormProceda) return 0.0;
    try {
      return FormProceda->SomarCampo(QStringLiteral("rateio"), QStringLiteral("percentual"),
                                     QStringLiteral(" where secundario=") + TextoSql(conta), QStringLiteral("rede"));
    } catch (const ErroBanco&) {
      return 0.0;
    }
  };
  if (const TCampoTabela* tipo = q.Campo(QStringLiteral("tipopreco"))) contexto.ListaTipoPreco = tipo->Lista;
  // Looks only at a query already built and open; a new row never opens the SindicatoDsst list by
  // itself.
  if (TConsultaTabela* dsst = Criada(QStringLiteral("SindicatoDsst")); dsst && dsst->Ativa())
    contexto.RecnoDsst = dsst->Texto(QStringLiteral("recno"));
  // A column this query does not have is passed over, so the list of values may name more than the
  // query holds.
  for (const auto& [campo, valor] : ValoresAoInserir(q.Nome(), contexto))
    if (q.IndiceCampo(campo) >= 0) q.GuardarTexto(campo, textoDoValorTabela(q, campo, valor));
  statusTabela(q.Janela, 3, QString());
  statusTabela(q.Janela, 0, QStringLiteral("Inclusão"));
}

void TTabela::numerarAta(TConsultaTabela& q) {
  qint64 sequencia = 0;
  try {
    // The counter's column exists once the table was brought to its declaration.
    TConsulta contador;
    if (FormProceda)
      FormProceda->AbreQuery(contador, q.Conexao, QStringLiteral("select ata from contador limit 0,1"), false);
    sequencia = ProximaSequenciaAta(*q.Conexao);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelidoTabela() + QStringLiteral(", não foi possível numerar a ata: ") + e.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    // The row is cancelled before the throw so that no minutes without a number stay open. The
    // pending flag is not set yet, so Cancel leaves the insert handler alone.
    q.Cancelar();
    throw EAbort{};
  }
  q.GuardarTexto(QStringLiteral("data"), FormProceda && !FormProceda->DataDisplay.Text.isEmpty()
                                             ? FormProceda->DataDisplay.Text
                                             : QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  q.GuardarTexto(QStringLiteral("numero"), NumeroAta(sequencia, QDate::currentDate().year()));
  // No other new minutes while this one is pending.
  m_ataPendente = true;
  // Gravado and Cancel put the catalogue's handler back, and both do so only while the pending
  // flag is set: flag and handler must change together.
  q.Eventos[size_t(EvTab::BeforeInsert)] = [this](TConsultaTabela& c) { AborteInclusao(c); };
  if (q.Janela) q.Janela->FocarTextoPrincipal();
  // The numbering has worked when this is reached; the exception only skips what would still
  // follow in the insert event. The pending flag counts on the row staying open until it is saved
  // or cancelled.
  throw EAbort{};
}

// --- edit ------------------------------------------------------------------------

void TTabela::AntesEditar(TConsultaTabela& q) {
  if (oferecidoTabela(q, BotaoTab::Alterar)) return;
  MostrarMensagem(apelidoTabela() + QStringLiteral(" você não tem direito a alterar este arquivo, operação abortada !!!"),
                  kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  if (q.Janela) q.Janela->CancelarClick();
  throw EAbort{};
}

void TTabela::Alterar(TConsultaTabela& q) {
  statusTabela(q.Janela, 3, QString());
  statusTabela(q.Janela, 0, QStringLiteral("Alteração"));
  if (mesmaConsultaTabela(q, "PerfilBase")) {
    // The list is emptied first because the values are appended in the order of
    // ColunasPerfilBaseAnterior; leftovers from an earlier edit would shift them. AntesGravar
    // hands the list to the row check.
    PerfilBaseAnterior.clear();
    for (const QString& c : ColunasPerfilBaseAnterior()) PerfilBaseAnterior << q.Texto(c);
    return;
  }
  const QString chave = ColunaValorAnterior(q.Nome());
  // The key text as it was before the edit; a query with no such column leaves ValorAnterior as it
  // stands.
  if (!chave.isEmpty()) ValorAnterior = q.Texto(chave);
}

// --- post --------------------------------------------------------------------------

void TTabela::AntesGravar(TConsultaTabela& q) {
  // Starts empty so that renames gathered for a post that was refused do not go with this one. The
  // order below matters: column rules may rewrite texts, the row check sees the rewritten ones,
  // then come the kind check, the key renames and the registered rules. A refusal at any step
  // throws and skips the rest.
  q.Escrita = {};
  const QString apelido = apelidoTabela();
  const bool novo = q.Estado() == EstadoConsulta::Inserindo;
  // A detail query's row is checked under the table's name with "aux" in front: "kit" becomes
  // "auxkit". The column rules and the key lookup go by the plain name.
  const QString regraTabela = q.Catalogo.Detalhe() ? QStringLiteral("aux") + q.Tabela() : q.Tabela();
  // Each changed text by its column's rule.
  for (const TCampoTabela& campo : q.Campos()) {
    if (campo.Calculado) continue;
    const QString texto = q.Texto(campo.Nome);
    // A new row's empty texts are left alone, but a text emptied in an existing row still goes
    // through its rule, as it differs from the original.
    if (texto == q.TextoOriginal(campo.Nome) || (novo && texto.isEmpty())) continue;
    const RegraCampo regra = RegraDoCampo(q.Tabela(), campo.Nome);
    if (regra == RegraCampo::Nenhuma) continue;
    const TValorCampoTabela v = AplicarRegraCampo(regra, texto, campo.Rotulo, campo.Lista, apelido);
    if (!v.Aceito) recusarTabela(q, campo.Nome, v.Mensagem, QStringLiteral("OK"));
    if (v.Valor != texto) q.GuardarTexto(campo.Nome, v.Valor);
  }
  // The row's own checks; what it refers to is on the network database,
  // also for a table kept on the workstation.
  if (FormProceda) {
    TFormProceda& p = *FormProceda;
    TContextoLinha contexto;
    contexto.MultiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
    contexto.EmpresasVisiveis = p.EmpresaVisivel;
    contexto.Agora = p.DataHoraDisplay.Text.isEmpty()
                         ? QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                         : p.DataHoraDisplay.Text;
    contexto.Modulos = ModulosDaSuite();
    contexto.PerfilBaseAnterior = PerfilBaseAnterior;
    contexto.Novo = novo;
    if (const TCampoTabela* produto = q.Campo(QStringLiteral("CODIGOPRODUTO"))) contexto.RotuloProdutoKit = produto->Rotulo;
    if (mesmaConsultaTabela(q, "AuxEstoquePreco")) {
      // Both flags are taken before the heading is posted, since Gravar changes its state; the row
      // check and PassoDoItemDePreco work with the state the item found.
      TConsultaTabela* cabecalho = Criada(QStringLiteral("EstoquePreco"));
      contexto.CabecalhoEditando = cabecalho && cabecalho->Editando();
      contexto.CabecalhoVazio = !cabecalho || cabecalho->Vazia();
      // The heading is written first; the item then goes as it is.
      if (contexto.CabecalhoEditando) cabecalho->Gravar();
    }
    // The way for the row check to change a column. Columns the query lacks and texts that are
    // already equal are passed over, so nothing is rewritten without need.
    contexto.Definir = [&q](const QString& coluna, const QString& texto) {
      if (q.IndiceCampo(coluna) >= 0 && q.Texto(coluna) != texto) q.GuardarTexto(coluna, texto);
    };
    TGravacaoTabela rede(p.VarnelRede, true), tmp(p.Tmp, false), remota(p.VarnelInternet, false);
    // For lookups in the query's own database; a query without a connection falls back to the
    // network one.
    TGravacaoTabela propria(q.Conexao ? *q.Conexao : p.VarnelRede, q.Rede);
    // The names "empresav" and "modulos" are matched exactly, so a rule must write them in lower
    // case or the search goes to the network database. The function holds references to locals and
    // is good only during this call.
    const auto localizar = [&](const QString& t, const QString& retorno, const QStringList& nomes,
                               const QStringList& valores) {
      // The companies the user sees are the workstation's; the modules
      // the site's; a unit's own table is the query's.
      TGravacaoTabela& onde = t == QLatin1String("empresav")  ? tmp
                              : t == QLatin1String("modulos") ? remota
                              : t.compare(q.Tabela(), Qt::CaseInsensitive) == 0 && mesmaConsultaTabela(q, "Unidade")
                                  ? propria
                                  : rede;
      return onde.Primeiro(t, retorno, nomes, valores);
    };
    // The record number is not read as a column text: "recno" is answered from the query's own
    // position.
    const auto valor = [&q](const QString& c) {
      return c == QLatin1String("recno") ? QString::number(q.Recno()) : q.Texto(c);
    };
    std::optional<TRecusaLinha> recusa;
    try {
      recusa = ConferirLinha(regraTabela, valor, localizar, apelido, contexto);
    } catch (const ErroBanco& e) {
      // A lookup that fails counts as a refusal, so a row that could not be checked is not saved;
      // the error mark makes the message an "ERRO" instead of an "OK".
      recusa = TRecusaLinha{QString(), apelido + QStringLiteral(", não foi possível conferir o registro: ") + e.Mensagem +
                                           QStringLiteral(" !!!"),
                            true};
    }
    // An item without its price table goes.
    if (recusa && contexto.CabecalhoVazio && PassoDoItemDePreco(contexto) == PassoItemPreco::SemCabecalho) q.Cancelar();
    // What the terminal's devices (its fiscal printer) refuse of the row.
    if (!recusa && Vizinhos().RecusaDoDispositivo) {
      // The device is asked only about a row that passed everything so far. An empty answer
      // accepts it; otherwise coluna, filled in by the call, tells which field to select.
      QString coluna;
      const QString dispositivo = Vizinhos().RecusaDoDispositivo(regraTabela, valor, coluna);
      if (!dispositivo.isEmpty()) recusa = TRecusaLinha{coluna, dispositivo, false};
    }
    if (recusa)
      recusarTabela(q, recusa->Coluna, recusa->Mensagem, recusa->Erro ? QStringLiteral("ERRO") : QStringLiteral("OK"),
                    recusa->Titulo);
  }
  // Every value of its kind.
  if (const int i = q.CampoInvalido(); i >= 0) {
    // Done after the column and row rules because they may have rewritten texts. The number found
    // is the position in Campos(), negative when there is none.
    const QString nome = q.Campos()[size_t(i)].Nome;
    recusarTabela(q, nome,
                  apelido + QStringLiteral(", o valor [") + q.Texto(nome) + QStringLiteral("] não serve para a coluna [") +
                      nome + QStringLiteral("] !!!"),
                  QStringLiteral("OK"));
  }
  // A changed key text follows into the tables that keep it, on the network
  // database also from the workstation's copy of the table (a tax code of
  // the PAF edition); only the payment forms' local copy renames nothing.
  const bool copiaDeFormas = !q.Rede && q.Tabela().compare(QLatin1String("formapag"), Qt::CaseInsensitive) == 0;
  if (const TChaveTabela* chave = ChaveDaTabela(q.Tabela()); chave && !novo && !copiaDeFormas) {
    // Set only for a query off the network database, so that the renames go there and not to the
    // query's own connection.
    if (!q.Rede && FormProceda) q.Escrita.ConexaoRenomear = &FormProceda->VarnelRede;
    const QString coluna = QString::fromLatin1(chave->Coluna);
    if (q.IndiceCampo(coluna) >= 0) {
      for (const TReferenciaChave& r : chave->Renomear)
        q.Escrita.Renomear.push_back({QString::fromLatin1(r.Tabela), QString::fromLatin1(r.Coluna),
                                      QString::fromLatin1(r.Condicao), QString::fromUtf8(r.Aviso)});
      // A key changed from "CX" to "UN" gives Antigo "CX" and Novo "UN"; an unchanged key gives
      // the same text twice. Novo is read after the column rules, so a registered rule that alters
      // the key further down must update it here as well.
      q.Escrita.Antigo = q.TextoOriginal(coluna);
      q.Escrita.Novo = q.Texto(coluna);
      q.Escrita.RenomearSempre = chave->RenomearSempre;
    }
  }
  // The rules under "*" run before the query's own, here and after a save and before a removal. An
  // exception from one of them stops the post and the rules behind it.
  for (const QString& chave : {QStringLiteral("*"), q.Nome()})
    if (const TRegrasConsulta* r = regrasDe(chave))
      for (const auto& regra : r->AntesGravar) regra(q);
}

void TTabela::Gravado(TConsultaTabela& q) {
  // What the next new row starts with.
  if (mesmaConsultaTabela(q, "PerfilBase")) {
    // These values reach the next insert through the context that Inserir fills; they live in
    // memory only and start empty with each new object.
    UltimosValores.PerfilBaseModulo = q.Texto(QStringLiteral("modulo"));
  } else if (mesmaConsultaTabela(q, "Rateio")) {
    UltimosValores.RateioConta = q.Texto(QStringLiteral("secundario"));
    UltimosValores.RateioEmpresa = q.Texto(QStringLiteral("empresarateio"));
  } else if (mesmaConsultaTabela(q, "Kit")) {
    UltimosValores.KitCodigo = q.Texto(QStringLiteral("KITCODIGO"));
    UltimosValores.KitDescricao = q.Texto(QStringLiteral("DESCRICAO"));
    UltimosValores.KitEmpresa = q.Texto(QStringLiteral("empresa"));
  } else if (mesmaConsultaTabela(q, "KitPrima")) {
    UltimosValores.KitPrimaEmpresa = q.Texto(QStringLiteral("EMPRESA"));
  } else if (mesmaConsultaTabela(q, "AuxkitPrima")) {
    UltimosValores.AuxKitPrimaEmpresaBaixa = q.Texto(QStringLiteral("empresabaixa"));
  } else if (mesmaConsultaTabela(q, "EstoquePreco")) {
    AbrirDetalhe(q);
  } else if (mesmaConsultaTabela(q, "Ata") && m_ataPendente) {
    m_ataPendente = false;
    // Rebuilding from the catalogue is enough because ligar wraps nothing on BeforeInsert; a wrap
    // added there would be lost after the first minutes saved or cancelled.
    q.Eventos[size_t(EvTab::BeforeInsert)] = Handler(q.Catalogo.Evento(EvTab::BeforeInsert), EvTab::BeforeInsert);
  }
  // The editing state is over; the after-save rules may say more.
  statusTabela(q.Janela, 0, QStringLiteral("Gravado"));
  statusTabela(q.Janela, 3, QString());
  for (const QString& chave : {QStringLiteral("*"), q.Nome()})
    if (const TRegrasConsulta* r = regrasDe(chave))
      for (const auto& regra : r->Gravado) regra(q);
}

// --- cancel and delete ----------------------------------------------------------------

void TTabela::Cancel(TConsultaTabela& q) {
  statusTabela(q.Janela, 0, QString());
  statusTabela(q.Janela, 3, QString());
  ValorAnterior.clear();
  if (mesmaConsultaTabela(q, "Ata") && m_ataPendente) {
    m_ataPendente = false;
    q.Eventos[size_t(EvTab::BeforeInsert)] = Handler(q.Catalogo.Evento(EvTab::BeforeInsert), EvTab::BeforeInsert);
  }
  // With no query given, Scroll clears the panels and returns. A master's detail list is reopened
  // by the wrap ligar puts on the cancel event, not from here.
  Scroll(nullptr, q.Janela);
}

void TTabela::AntesExcluir(TConsultaTabela& q) {
  // Clears what an earlier write left behind. Unlike an insert or an edit, a removal from a query
  // with no window goes on; only a window that does not offer its button stops it.
  q.Escrita = {};
  // Without the window's removal button, nothing goes.
  if (q.Janela && !oferecidoTabela(q, BotaoTab::Excluir)) throw EAbort{};
  // The user has already been told why, so this stop is silent.
  if (ExclusaoImpedida(q)) throw EAbort{};
  if (const TChaveTabela* chave = ChaveDaTabela(q.Tabela())) {
    // A row with an empty key gets no blocking conditions, as an empty text would match unrelated
    // rows whose column is blank.
    const QString valor = q.Texto(QString::fromLatin1(chave->Coluna));
    if (!valor.isEmpty()) {
      // A row elsewhere that names the key stops the removal at that moment too.
      for (const TImpedeExclusao& i : chave->Impede)
        q.Escrita.Impede.push_back(
            {QString::fromLatin1(i.Tabela), QString::fromLatin1(i.Coluna), QString::fromLatin1(i.Condicao)});
      q.Escrita.Chave = valor;
    }
  }
  // A price table goes with its items.
  q.Escrita.ColunaGrupo = QString::fromLatin1(ColunaDoGrupo(q.Tabela()));
  // The mail kept for customers: what was removed stays in the event log.
  if (mesmaConsultaTabela(q, "Correio") && NucleoDados)
    NucleoDados->RegistraLog(QStringLiteral("Exclusão"),
                             QStringLiteral("Exclusão de Controle de Correpondência cliente=") +
                                 q.Texto(QStringLiteral("fantasia")) + QStringLiteral("\r\nobjeto=") +
                                 q.Texto(QStringLiteral("objeto")) + QStringLiteral("\r\ndocumento=") +
                                 q.Texto(QStringLiteral("documento")) + QStringLiteral("\r\n"));
  for (const QString& chave : {QStringLiteral("*"), q.Nome()})
    if (const TRegrasConsulta* r = regrasDe(chave))
      for (const auto& regra : r->AntesExcluir) regra(q);
}

// Gives true when the removal must stop, the message having been shown. The places are searched in
// the catalogue's order and the first hit ends the search, so the user sees one reason at a time.
// A table without a key, a query without a connection or an empty key blocks nothing.
bool TTabela::ExclusaoImpedida(TConsultaTabela& q) {
  const TChaveTabela* chave = ChaveDaTabela(q.Tabela());
  if (!chave || !q.Conexao) return false;
  const QString valor = q.Texto(QString::fromLatin1(chave->Coluna));
  if (valor.isEmpty()) return false;
  TGravacaoTabela consulta(*q.Conexao, q.Rede);
  for (const TImpedeExclusao& i : chave->Impede) {
    QString achado;
    try {
      // What is read from the row found depends on the message: a plain "1" where its existence is
      // enough, a description to quote, or the kind of entry to translate.
      const QString retorno = i.Lugar == LugarExclusao::Nenhum  ? QStringLiteral("1")
                              : i.Lugar == LugarExclusao::Valor ? QStringLiteral("descricao")
                                                                : QStringLiteral("tipo");
      achado = consulta.Primeiro(QLatin1String(i.Tabela), retorno, {QLatin1String(i.Coluna)}, {valor},
                                 QString::fromLatin1(i.Condicao), q.Recno());
    } catch (const ErroBanco& e) {
      // A table this installation does not have names nothing (the lookup
      // itself finds that out); a lookup that fails otherwise stops the
      // removal.
      if (e.Codigo == CodigoErro::TabelaInexistente) continue;
      MostrarMensagem(apelidoTabela() + QStringLiteral(", não foi possível conferir se o registro é usado em ") +
                          QLatin1String(i.Tabela) + QStringLiteral(": ") + e.Mensagem + QStringLiteral(" !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      return true;
    }
    // Null means no row was found. An empty text is a row whose column is blank, and it still goes
    // on to the tests below.
    if (achado.isNull()) continue;
    QString lugar = achado;
    // An entry kind that TipoDoLancamento does not know does not block under Lancamento; under
    // LancamentoOuTipo it does, and the message shows the raw text.
    if (i.Lugar == LugarExclusao::Lancamento || i.Lugar == LugarExclusao::LancamentoOuTipo) {
      lugar = TipoDoLancamento(achado);
      if (lugar.isEmpty() && i.Lugar == LugarExclusao::Lancamento) continue;
      if (lugar.isEmpty()) lugar = achado;
    }
    // A message that starts with a comma gets the user's nickname in front: ", usado em {}" with
    // "Venda" found and the nickname "ana" reads "ana, usado em Venda".
    QString mensagem = QString::fromUtf8(i.Mensagem).replace(QLatin1String("{}"), lugar);
    if (mensagem.startsWith(QLatin1Char(','))) mensagem.prepend(apelidoTabela());
    MostrarMensagem(mensagem, kAtencao, QStringLiteral("OK"));
    return true;
  }
  return false;
}

void TTabela::Deletado(TConsultaTabela&) { ValorAnterior.clear(); }

// A removal takes the whole after-save path: the write-off company is remembered from the row then
// current, the status reads "Gravado", and the registered after-save rules run, so they must not
// assume a row was just written.
void TTabela::AuxkitPrimaAfterDelete(TConsultaTabela& q) { Gravado(q); }

// --- scroll --------------------------------------------------------------------------

void TTabela::Scroll(TConsultaTabela* q, TJanelaConsulta* janela, bool antes) {
  statusTabela(janela, 0, QString());
  statusTabela(janela, 3, QString());
  // Before the move the current row is still the old one, so only the panels are cleared; the page
  // and the detail list wait for the call after it.
  if (!q || antes) return;
  if (mesmaConsultaTabela(*q, "TextoTopo"))
    paginaHtml(*q, QStringLiteral("texto"), QStringLiteral("pagina.htm"));
  else if (mesmaConsultaTabela(*q, "NewTech"))
    paginaHtml(*q, QStringLiteral("html"), QStringLiteral("newtech.htm"));
  if (DetalheDoMestre(q->Nome())) AbrirDetalhe(*q);
}

void TTabela::paginaHtml(TConsultaTabela& q, const QString& campo, const QString& arquivo) {
  if (!FormProceda) return;
  const QString caminho = QDir(FormProceda->PastaPrograma()).filePath(arquivo);
  // The old page goes first, so that a file that cannot be opened for writing does not leave the
  // previous row's text to be shown.
  QFile::remove(caminho);
  QFile f(caminho);
  if (f.open(QIODevice::WriteOnly | QIODevice::Text)) f.write((q.Texto(campo) + QLatin1Char('\n')).toLocal8Bit());
  // Closed before the window navigates, because the text may still be in the file's buffer until
  // then.
  f.close();
  if (q.Janela) q.Janela->Navegar(caminho);
}

void TTabela::AfterScroll(TConsultaTabela& q) {
  TJanelaConsulta* janela = q.Janela;
  const bool grupoOuKit = mesmaConsultaTabela(q, "Grupo") || mesmaConsultaTabela(q, "Kit");
  // The picture is loaded only while this query is the one in the grid and the pictures page is in
  // front; otherwise moving through the rows loads nothing. A blank imfast converts to 0 and is
  // passed on as that.
  if (grupoOuKit && janela && janela->ConsultaDaGrade() == &q && janela->PaginaImagensAtiva()) {
    janela->ColocaImagem(int(q.Valor(QStringLiteral("imfast")).toLongLong()));
    return;
  }
  if (mesmaConsultaTabela(q, "NewTech")) paginaHtml(q, QStringLiteral("html"), QStringLiteral("newtech.htm"));
}

void TTabela::ScrollFigura(TConsultaTabela& q) {
  if (q.Janela) q.Janela->CarregarFigura();
}

void TTabela::AbrirDetalhe(TConsultaTabela& mestre) {
  const TDetalheCatalogo* d = DetalheDoMestre(mestre.Nome());
  if (!d) return;
  TConsultaTabela& detalhe = Consulta(d->Detalhe);
  // Set at every opening, since the master may have been given another window in the meantime; the
  // detail's refusals and status texts go to the window it holds.
  detalhe.Janela = mestre.Janela;
  const bool varias = FormProceda && FormProceda->MultiEmpresa.Text == QLatin1String("S");
  // A new row has no detail yet.
  const bool semLinha = mestre.Estado() == EstadoConsulta::Inserindo || mestre.Linha() < 0;
  // Without a current row the link values go in empty, so the list is not built on the master
  // shown before. The text is made anew at each call, so Sql set on a detail elsewhere does not
  // last.
  detalhe.Sql = SqlDoDetalhe(
      *d, [&](const QString& c) { return semLinha ? QString() : mestre.Valor(c).toString(); }, varias);
  detalhe.Abrir(QString(), d->MostrarErro);
  ColorirDetalhe(mestre);
}

void TTabela::ColorirDetalhe(TConsultaTabela& mestre) {
  const TDetalheCatalogo* d = DetalheDoMestre(mestre.Nome());
  TJanelaConsulta* janela = mestre.Janela;
  if (!d || !janela || !Variaveis) return;
  using Cor = TDetalheCatalogo::Cor;
  // This colour choice applies only while the auxiliary list is in view, so the colouring must be
  // asked for again once it appears.
  if (d->CorTitulos == Cor::AzulChumboVisivel && !janela->AuxiliarVisivel()) return;
  const TPainelCor& cor = d->CorTitulos == Cor::Solida ? Variaveis->CorSolida : Variaveis->AzulChumbo;
  janela->ColorirAuxiliar(corBgrTabela(cor.Color), corBgrTabela(cor.FontColor));
}

void TTabela::ScrollAux(TConsultaTabela& q) {
  // The activity the line names, for its calculated columns.
  TConsultaTabela& atividade = Consulta(QStringLiteral("AuxIcAtividade"));
  atividade.Sql = QStringLiteral(
                      "select recno,descricaoatividade,setor,periodicidade,pontuacao,procedimento,nomeatividade from "
                      "icatividade where recno=") +
                  TextoSql(q.Valor(QStringLiteral("id_atividade")).toString());
  // A failure to open is reported, except when the AuxFuncaoAtividade list asked for it.
  atividade.Abrir(QString(), !mesmaConsultaTabela(q, "AuxFuncaoAtividade"));
}

// --- detail lists ------------------------------------------------------------------

void TTabela::AuxAntesIncluir(TConsultaTabela& q) {
  // The heading test below does not look at which detail is being filled: any list with this
  // handler posts a price heading still in edition. Criada keeps it from building that query for
  // lists that have nothing to do with prices.
  if (!oferecidoTabela(q, BotaoTab::IncluirAux)) throw EAbort{};
  // A price table's heading is written before its first item.
  if (TConsultaTabela* precos = Criada(QStringLiteral("EstoquePreco")); precos && precos->Editando()) precos->Gravar();
}

void TTabela::AuxDepoisIncluir(TConsultaTabela& q) {
  if (q.Janela) {
    TConsultaTabela* grade = q.Janela->ConsultaDaGrade();
    if (grade && mesmaConsultaTabela(*grade, "HomologacaoBrasil")) {
      // Here the grid's own query receives the number, not the detail, and the return leaves the
      // detail's link columns unfilled.
      grade->GuardarTexto(QStringLiteral("recno"),
                          QString::number(UltimoValor(QStringLiteral("homologacaobrasil"), QStringLiteral("rede"))));
      return;
    }
  }
  // The detail's link columns from its master's current row.
  for (const TDetalheCatalogo& d : DetalhesDoCatalogo()) {
    // The search does not stop at the first match: a detail listed under several masters takes the
    // link of each, and where they fill the same column the last one stays.
    if (q.Nome().compare(d.Detalhe, Qt::CaseInsensitive) != 0) continue;
    TConsultaTabela& mestre = Consulta(d.Mestre);
    q.GuardarTexto(d.ColunaDetalhe, mestre.Texto(d.ColunaMestre));
    if (mesmaConsultaTabela(q, "AuxkitPrima")) {
      const QString empresa = mestre.Texto(QStringLiteral("EMPRESA"));
      q.GuardarTexto(QStringLiteral("empresa"), empresa);
      const QString baixa = UltimosValores.AuxKitPrimaEmpresaBaixa;
      // The write-off company last saved is offered again, otherwise the master's: with "5"
      // remembered the item gets "5", with blanks remembered and the master in "2" it gets "2".
      q.GuardarTexto(QStringLiteral("empresabaixa"), baixa.trimmed().isEmpty() ? empresa : baixa);
    }
    if (mesmaConsultaTabela(q, "AuxVendedorAtividade")) Scroll(&q, q.Janela);
    // An appended row nobody typed in is not saved with its link alone.
    q.FixarPadroes();
  }
}

// --- calculated columns -------------------------------------------------------------

void TTabela::CalcFieldGenerico(TConsultaTabela& q) {
  // The calculation under "*" runs first, so the query's own can use or replace its results. Each
  // set holds a single calculation, which may be unset, hence the test before the call.
  for (const QString& chave : {QStringLiteral("*"), q.Nome()})
    if (const TRegrasConsulta* r = regrasDe(chave); r && r->Calcular) r->Calcular(q);
}
