/*
 * Keeps the rows of one query with a current row and a text edit buffer, and writes edits back
 * through TGravacaoTabela. A read takes m_estado from Fechada to Navegando; Editar and Inserir
 * open a row, and Gravar or Cancelar close it. While a row is open, m_buffer holds its text and
 * m_original the text it is compared with. Calculated columns are filled per row on first use in
 * m_calculados. Observers hear of changes through avisar, and rule handlers run through Disparar,
 * where an exception stops the operation under way.
 */
#include "tabelas/dados/consulta_tabela.h"

#include <algorithm>

#include "platform/aplicacao.h"
#include "shared/dados/nucleo.h"
#include "shared/regras/choque_estacoes.h"

TConsultaTabela::TConsultaTabela(const TConsultaCatalogo& catalogo, TConexao* conexao)
    : Catalogo(catalogo), Conexao(conexao), m_linhas(conexao, catalogo.Nome) {}

// Tells observers that the object is going, so they can let go of it; -1 stands for no particular
// row.
TConsultaTabela::~TConsultaTabela() { avisar(Mudanca::Destruida, -1); }

// --- reading ------------------------------------------------------------------

bool TConsultaTabela::Abrir(const QString& complemento, bool mostrarErro) {
  // A statement set in Sql replaces the catalogue's. The complement is appended as it stands, so
  // it must bring its own leading space.
  const QString sql = (Sql.isEmpty() ? Catalogo.Sql(Prefixo) : Sql) + complemento;
  m_estado = EstadoConsulta::Fechada;
  m_buffer.clear();
  m_linha = -1;
  bool aberta = false;
  // With NucleoDados present, the read and the showing of errors are left to it. Without it, an
  // ErroBanco is swallowed, mostrarErro has no effect, and the caller learns of the failure from
  // the false result.
  if (NucleoDados) {
    aberta = NucleoDados->AbreQuery(m_linhas, Conexao, sql, mostrarErro);
  } else {
    try {
      m_linhas.Close();
      m_linhas.Connection = Conexao;
      m_linhas.SetSQL(sql);
      m_linhas.Open();
      aberta = true;
    } catch (const ErroBanco&) {
    }
  }
  // Kept with its complement, so that Atualizar and releLinha can run exactly the same statement
  // again.
  m_sqlAberto = sql;
  if (!aberta) {
    Fechar();
    return false;
  }
  depoisDeLer();
  return true;
}

void TConsultaTabela::depoisDeLer() {
  lerCampos(m_linhas);
  m_estado = EstadoConsulta::Navegando;
  m_linha = m_linhas.IsEmpty() ? -1 : 0;
  // An empty optional means "not calculated yet"; calcular fills it when the row's text is first
  // asked for.
  m_calculados.assign(size_t(m_linhas.RecordCount()), std::nullopt);
  // Fields, state, row and cache are set before this notice because an observer may read from the
  // object at once.
  avisar(Mudanca::Lidas, -1);
  // The first row is scrolled to, as a read leaves it.
  if (m_linha >= 0) {
    // The rows are already in place, so a handler that aborts the scroll does not undo the read.
    // Other exceptions pass through.
    try {
      Disparar(EventoConsulta::AfterScroll);
    } catch (const EAbort&) {
    }
  }
}

// Differs from Abrir in going round NucleoDados and in passing the database error on to the
// caller, once the object has been closed.
void TConsultaTabela::AbrirDireto() {
  const QString sql = Sql.isEmpty() ? Catalogo.Sql(Prefixo) : Sql;
  m_estado = EstadoConsulta::Fechada;
  m_buffer.clear();
  m_linha = -1;
  m_sqlAberto = sql;
  try {
    m_linhas.Close();
    m_linhas.Connection = Conexao;
    m_linhas.SetSQL(sql);
    m_linhas.Open();
  } catch (const ErroBanco&) {
    Fechar();
    throw;
  }
  depoisDeLer();
}

void TConsultaTabela::Fechar() {
  // Taken before the state changes, so closing an already closed query sends no notice. An open
  // edit is dropped here without the cancel events.
  const bool avisa = m_estado != EstadoConsulta::Fechada;
  m_linhas.Close();
  m_estado = EstadoConsulta::Fechada;
  m_linha = -1;
  m_buffer.clear();
  m_original.clear();
  m_calculados.clear();
  Escrita = {};
  if (avisa) avisar(Mudanca::Lidas, -1);
}

bool TConsultaTabela::Atualizar() {
  if (!Ativa()) return false;
  // During an edit no record is remembered, so the re-read stays on the first row.
  const qint64 recno = Editando() ? 0 : Recno();
  const int antes = m_linha;
  const QString sql = m_sqlAberto;
  const QString proprio = Sql;
  // Sql is lent the last opened statement for the length of this call, because Abrir would
  // otherwise rebuild it without its complement.
  Sql = sql;
  const bool aberta = Abrir(QString(), true);
  Sql = proprio;
  if (!aberta) return false;
  // If the record is gone, the old position is used, cut to the new size: from row index 9 with
  // six rows left, the cursor goes to 5.
  if (recno && !Localizar(QStringLiteral("recno"), QString::number(recno)) && antes >= 0 && !Vazia())
    IrPara(std::min(antes, Quantidade() - 1));
  return true;
}

// Rebuilds m_campos from the result's columns, then merges the declared fields, sorts, and applies
// the marks. The index in m_campos is the one used by m_buffer, m_original and m_calculados;
// Coluna is the position in the result, and the two differ once fields are inserted or sorted.
void TConsultaTabela::lerCampos(const TConsulta& consulta) {
  m_campos.clear();
  for (int c = 0; c < consulta.FieldCount(); ++c) {
    const TCampoInfo& info = consulta.FieldInfo(c);
    TCampoTabela campo;
    campo.Nome = info.Nome;
    campo.Tipo = TipoDaColuna(info.Tipo);
    campo.Tamanho = int(info.Tamanho);
    campo.Rotulo = RotuloDaColuna(info.Nome);
    // The record number is the row's identity, not something to type.
    campo.Visivel = info.Nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) != 0;
    campo.Coluna = c;
    m_campos.push_back(campo);
  }
  m_temCalculados = false;
  for (const TCampoCatalogo& declarado : CamposDaConsulta(Catalogo.Nome)) {
    const int existente = IndiceCampo(declarado.Campo);
    if (existente >= 0) {
      // A column of the table keeps its data; only its title is the query's.
      if (!declarado.Rotulo.isEmpty()) m_campos[size_t(existente)].Rotulo = declarado.Rotulo;
      continue;
    }
    // A declared field that the result lacks is added only when it is calculated, since there
    // would be no data behind it otherwise.
    if (!declarado.Calculado) continue;
    TCampoTabela campo;
    campo.Nome = declarado.Campo;
    campo.Tipo = declarado.Tipo;
    campo.Tamanho = declarado.Tamanho;
    campo.Rotulo = declarado.Rotulo.isEmpty() ? RotuloDaColuna(declarado.Campo) : declarado.Rotulo;
    campo.Calculado = true;
    campo.SomenteLeitura = declarado.SomenteLeitura;
    campo.Formato = declarado.Formato;
    campo.Centralizado = declarado.Centralizado;
    // Beside the record number it names, when the table keeps one.
    const int id = IndiceCampo(QStringLiteral("id_") + declarado.Campo);
    // With id_cliente at index 3, the calculated "cliente" goes in at index 4 and the later fields
    // move up by one.
    if (id >= 0)
      m_campos.insert(m_campos.begin() + id + 1, campo);
    else
      m_campos.push_back(campo);
    m_temCalculados = true;
  }
  const QStringList ordem = OrdemDaConsulta(Catalogo.Nome);
  if (!ordem.isEmpty()) {
    const auto posicao = [&ordem](const TCampoTabela& c) {
      for (int i = 0; i < ordem.size(); ++i)
        if (ordem[i].compare(c.Nome, Qt::CaseInsensitive) == 0) return i;
      // Fields missing from the order share the highest rank, and the stable sort keeps them at
      // the end in the sequence they had.
      return int(ordem.size());
    };
    std::stable_sort(m_campos.begin(), m_campos.end(),
                     [&](const TCampoTabela& a, const TCampoTabela& b) { return posicao(a) < posicao(b); });
  }
  // Applied last, so that what the window has set wins over both the result's columns and the
  // catalogue.
  for (TCampoTabela& c : m_campos) aplicarMarca(c);
}

// The parts of a mark are optional, so a field with just a title set keeps its own visibility,
// read-only flag and list.
void TConsultaTabela::aplicarMarca(TCampoTabela& campo) const {
  const auto it = m_marcas.find(campo.Nome.toLower());
  if (it == m_marcas.end()) return;
  const TMarca& m = it->second;
  if (m.Rotulo) campo.Rotulo = *m.Rotulo;
  if (m.Visivel) campo.Visivel = *m.Visivel;
  if (m.SomenteLeitura) campo.SomenteLeitura = *m.SomenteLeitura;
  if (m.Lista) campo.Lista = *m.Lista;
}

// --- fields ---------------------------------------------------------------------

int TConsultaTabela::IndiceCampo(const QString& nome) const {
  for (size_t i = 0; i < m_campos.size(); ++i)
    if (m_campos[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

const TCampoTabela* TConsultaTabela::Campo(const QString& nome) const {
  const int i = IndiceCampo(nome);
  return i < 0 ? nullptr : &m_campos[size_t(i)];
}

void TConsultaTabela::DefinirRotulo(const QString& campo, const QString& rotulo) {
  // The mark is stored even when the field does not exist yet. It can therefore be set before the
  // first read, and it survives lerCampos rebuilding the list.
  m_marcas[campo.toLower()].Rotulo = rotulo;
  if (const int i = IndiceCampo(campo); i >= 0) m_campos[size_t(i)].Rotulo = rotulo;
  avisar(Mudanca::Campos, -1);
}

void TConsultaTabela::DefinirVisivel(const QString& campo, bool visivel) {
  m_marcas[campo.toLower()].Visivel = visivel;
  if (const int i = IndiceCampo(campo); i >= 0) m_campos[size_t(i)].Visivel = visivel;
  avisar(Mudanca::Campos, -1);
}

void TConsultaTabela::DefinirSomenteLeitura(const QString& campo, bool somenteLeitura) {
  m_marcas[campo.toLower()].SomenteLeitura = somenteLeitura;
  if (const int i = IndiceCampo(campo); i >= 0) m_campos[size_t(i)].SomenteLeitura = somenteLeitura;
}

void TConsultaTabela::DefinirLista(const QString& campo, const QStringList& lista) {
  m_marcas[campo.toLower()].Lista = lista;
  if (const int i = IndiceCampo(campo); i >= 0) m_campos[size_t(i)].Lista = lista;
}

std::vector<int> TConsultaTabela::CamposVisiveis() const {
  std::vector<int> visiveis;
  for (size_t i = 0; i < m_campos.size(); ++i)
    if (m_campos[i].Visivel) visiveis.push_back(int(i));
  return visiveis;
}

// --- rows -------------------------------------------------------------------------

int TConsultaTabela::Quantidade() const {
  if (!Ativa()) return 0;
  // A row being inserted is not in m_linhas yet; it counts as one more row after the stored ones.
  return m_linhas.RecordCount() + (m_estado == EstadoConsulta::Inserindo ? 1 : 0);
}

bool TConsultaTabela::IrPara(int linha) {
  if (!Ativa() || linha < 0 || linha >= Quantidade()) return false;
  if (linha == m_linha) return true;
  if (Editando()) {
    // Leaving a changed row posts it; a new row left untouched goes.
    if (m_estado == EstadoConsulta::Inserindo && !Modificada())
      Cancelar();
    else
      Gravar();
  }
  // Gravar may have read the whole query again, leaving fewer rows or the cursor already on the
  // target, so both bounds and position are tested a second time.
  if (linha >= Quantidade()) linha = Quantidade() - 1;
  if (linha < 0 || linha == m_linha) return linha >= 0;
  // A handler that throws here stops the move with m_linha still on the old row.
  Disparar(EventoConsulta::BeforeScroll);
  m_linha = linha;
  avisar(Mudanca::Atual, m_linha);
  Disparar(EventoConsulta::AfterScroll);
  return true;
}

// Searches from the first row and compares the text as stored, not as the grid shows it.
// Calculated fields are refused because they have no column in the result. Moving to the match
// goes through IrPara, so an open edit is settled and the scroll events run.
bool TConsultaTabela::Localizar(const QString& campo, const QString& valor) {
  const int i = IndiceCampo(campo);
  if (i < 0 || m_campos[size_t(i)].Calculado || !Ativa()) return false;
  const int coluna = m_campos[size_t(i)].Coluna;
  for (int l = 0; l < m_linhas.RecordCount(); ++l) {
    // Record numbers in m_linhas start at 1, while m_linha and the loop start at 0.
    m_linhas.SetRecNo(l + 1);
    if (m_linhas.Fields(coluna).AsString().compare(valor, Qt::CaseInsensitive) == 0) return IrPara(l);
  }
  return false;
}

qint64 TConsultaTabela::Recno() const {
  // 0 stands for "no record": a new row has none, and a query without a recno column gives 0 as
  // well through the invalid QVariant.
  if (m_estado == EstadoConsulta::Inserindo) return 0;
  return Valor(QStringLiteral("recno")).toLongLong();
}

QString TConsultaTabela::textoLido(int linha, int campo) const {
  const TCampoTabela& c = m_campos[size_t(campo)];
  if (c.Calculado) {
    // While the handler is filling this row, one calculated field that reads another gets what has
    // been set so far instead of starting the calculation again.
    if (linha != m_linhaCalculo) calcular(linha);
    const auto& valores = m_calculados[size_t(linha)];
    return valores ? valores->value(campo) : QString();
  }
  // The row being inserted lies past the stored ones and has no read text.
  if (linha >= m_linhas.RecordCount()) return QString();
  m_linhas.SetRecNo(linha + 1);
  return TextoDaGrade(c.Tipo, m_linhas.Fields(c.Coluna).AsString());
}

QString TConsultaTabela::TextoNaLinha(int linha, int campo) const {
  if (!Ativa() || linha < 0 || linha >= Quantidade() || campo < 0 || campo >= int(m_campos.size())) return QString();
  // The open row answers from the buffer, so typed text is visible before it is saved. Calculated
  // fields are left to textoLido, which derives them from that same text.
  if (Editando() && linha == m_linha && !m_campos[size_t(campo)].Calculado) return m_buffer.value(campo);
  return textoLido(linha, campo);
}

QString TConsultaTabela::Texto(const QString& campo) const {
  // During OnCalcFields the row being calculated takes precedence over the current one, so a
  // handler can read fields by name for whichever row the grid is drawing.
  const int linha = m_linhaCalculo >= 0 ? m_linhaCalculo : m_linha;
  return TextoNaLinha(linha, IndiceCampo(campo));
}

QString TConsultaTabela::TextoOriginal(const QString& campo) const {
  const int i = IndiceCampo(campo);
  if (i < 0) return QString();
  if (Editando()) return m_original.value(i);
  return TextoNaLinha(m_linha, i);
}

QVariant TConsultaTabela::Valor(const QString& campo) const {
  const int i = IndiceCampo(campo);
  if (i < 0) return QVariant();
  return ValorDigitado(m_campos[size_t(i)].Tipo, Texto(campo));
}

void TConsultaTabela::calcular(int linha) const {
  if (linha < 0) return;
  if (m_calculados.size() < size_t(Quantidade())) m_calculados.resize(size_t(Quantidade()));
  if (size_t(linha) >= m_calculados.size()) return;
  auto& valores = m_calculados[size_t(linha)];
  if (valores) return;
  // The row is marked as filled, with empty texts, before the handler runs. This stops re-entry,
  // and a handler that throws is not called again until the row's cache is reset.
  valores = QStringList();
  for (size_t i = 0; i < m_campos.size(); ++i) *valores << QString();
  if (!m_temCalculados || !Eventos[size_t(EventoConsulta::OnCalcFields)]) return;
  // Saved and put back because a handler may ask for another row and so nest this call.
  const int antes = m_linhaCalculo;
  m_linhaCalculo = linha;
  try {
    // A lookup that fails leaves its column empty for the row.
    Eventos[size_t(EventoConsulta::OnCalcFields)](const_cast<TConsultaTabela&>(*this));
  } catch (...) {
  }
  m_linhaCalculo = antes;
}

void TConsultaTabela::DefinirCalculado(const QString& campo, const QString& texto) {
  const int i = IndiceCampo(campo);
  const int linha = m_linhaCalculo >= 0 ? m_linhaCalculo : m_linha;
  if (i < 0 || linha < 0 || size_t(linha) >= m_calculados.size() || !m_campos[size_t(i)].Calculado) return;
  auto& valores = m_calculados[size_t(linha)];
  // A text offered for a row whose calculation has not begun is dropped.
  if (!valores) return;
  (*valores)[i] = texto;
}

void TConsultaTabela::DefinirTexto(const QString& campo, const QString& texto) {
  const int i = IndiceCampo(campo);
  if (i < 0) return;
  if (!Editando()) Editar();
  // Editar does nothing on a closed or read-only query, so the state has to be asked again.
  if (!Editando()) return;
  const TRegrasCampo* regra = RegrasDoCampo ? RegrasDoCampo(campo) : nullptr;
  // The hook replaces the storing altogether. To store something in this field it calls
  // GuardarTexto, since DefinirTexto would lead straight back to the hook.
  if (regra && regra->AoDefinirTexto)
    regra->AoDefinirTexto(*this, texto);
  else
    GuardarTexto(campo, texto);
}

void TConsultaTabela::GuardarTexto(const QString& campo, const QString& texto) {
  const int i = IndiceCampo(campo);
  if (i < 0) return;
  if (!Editando()) Editar();
  if (!Editando() || m_campos[size_t(i)].Calculado) return;
  const QString anterior = m_buffer.value(i);
  // Stored before validation so that AoValidar can read the new text through the object. An EAbort
  // puts the previous text back and is passed on; AoMudar runs only when validation let the text
  // through.
  guardar(i, texto);
  if (const TRegrasCampo* regra = RegrasDoCampo ? RegrasDoCampo(campo) : nullptr) {
    if (regra->AoValidar) {
      try {
        regra->AoValidar(*this);
      } catch (const EAbort&) {
        guardar(i, anterior);
        throw;
      }
    }
    if (regra->AoMudar) regra->AoMudar(*this);
  }
}

void TConsultaTabela::guardar(int indice, const QString& texto) {
  m_buffer[indice] = texto;
  // Records that the field was set even if the text is empty, which valoresAGravar needs to tell a
  // cleared text from an untouched one.
  m_definidos[size_t(indice)] = true;
  // Calculated columns may depend on this field, so the row's cached texts are dropped and worked
  // out again at the next request.
  if (m_linha >= 0 && size_t(m_linha) < m_calculados.size()) m_calculados[size_t(m_linha)].reset();
  avisar(Mudanca::Linha, m_linha);
}

bool TConsultaTabela::Modificada() const { return Editando() && m_buffer != m_original; }

// Makes the values filled in so far the baseline: Modificada turns false until something else is
// typed, and Gravar then drops the row instead of saving bare defaults.
void TConsultaTabela::FixarPadroes() {
  if (m_estado != EstadoConsulta::Inserindo) return;
  m_original = m_buffer;
  m_padroesFixados = true;
}

int TConsultaTabela::CampoInvalido() const {
  if (!Editando()) return -1;
  for (size_t i = 0; i < m_campos.size(); ++i) {
    const TCampoTabela& c = m_campos[i];
    // Unchanged fields are skipped, so a stored value that would not pass as typed input does not
    // block the row.
    if (c.Calculado || m_buffer.value(int(i)) == m_original.value(int(i))) continue;
    bool ok = true;
    ValorDigitado(c.Tipo, m_buffer.value(int(i)), &ok);
    if (!ok) return int(i);
  }
  return -1;
}

// --- operations ---------------------------------------------------------------------

void TConsultaTabela::Disparar(EventoConsulta evento) {
  if (const Evento& e = Eventos[size_t(evento)]) e(*this);
}

void TConsultaTabela::Inserir() {
  if (!Ativa() || Catalogo.SomenteLeitura) return;
  if (Editando()) {
    if (m_estado == EstadoConsulta::Inserindo && !Modificada())
      Cancelar();
    else
      Gravar();
  }
  // Runs before the state is touched, so a handler that throws leaves the query as it was.
  Disparar(EventoConsulta::BeforeInsert);
  // Cancelar returns to this row.
  m_linhaAntesInserir = m_linha;
  m_estado = EstadoConsulta::Inserindo;
  m_buffer.clear();
  for (size_t i = 0; i < m_campos.size(); ++i) m_buffer << QString();
  m_original = m_buffer;
  m_definidos.assign(m_campos.size(), false);
  m_padroesFixados = false;
  // One past the last stored row: with five rows stored, the new one has index 5 and Quantidade
  // gives 6. The resize below counts on m_estado being Inserindo already.
  m_linha = m_linhas.RecordCount();
  m_calculados.resize(size_t(Quantidade()));
  m_calculados[size_t(m_linha)].reset();
  avisar(Mudanca::Inserida, m_linha);
  avisar(Mudanca::Estado, m_linha);
  // Comes once the buffer is ready, so the handler can fill in defaults by setting texts.
  Disparar(EventoConsulta::AfterInsert);
}

void TConsultaTabela::Editar() {
  if (!Ativa() || Editando() || Catalogo.SomenteLeitura) return;
  if (Vazia()) {
    Inserir();
    return;
  }
  Disparar(EventoConsulta::BeforeEdit);
  m_buffer.clear();
  // The state changes only after this loop. A calculated column filled on the way reads other
  // fields through Texto, which would look in the half-built buffer if the row already counted as
  // being edited.
  for (size_t i = 0; i < m_campos.size(); ++i) m_buffer << textoLido(m_linha, int(i));
  m_original = m_buffer;
  m_definidos.assign(m_campos.size(), false);
  m_estado = EstadoConsulta::Editando;
  avisar(Mudanca::Estado, m_linha);
  Disparar(EventoConsulta::AfterEdit);
}

ValoresLinha TConsultaTabela::valoresAGravar() const {
  const bool novo = m_estado == EstadoConsulta::Inserindo;
  ValoresLinha valores;
  for (size_t i = 0; i < m_campos.size(); ++i) {
    const TCampoTabela& c = m_campos[i];
    if (c.Calculado || c.Nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) continue;
    const QString texto = m_buffer.value(int(i));
    // An edit sends just the columns whose text changed. An insert leaves out empty ones, so the
    // database can apply its defaults, except a text column that was explicitly set to empty.
    if (novo ? texto.isEmpty() && !(m_definidos[i] && c.Tipo == TipoColuna::Texto) : texto == m_original.value(int(i)))
      continue;
    bool ok = true;
    const QVariant valor = ValorDigitado(c.Tipo, texto, &ok);
    // Raised while the values are being collected, before a statement is sent, so the row stays
    // open for correction.
    if (!ok) throw ErroBanco(QStringLiteral("o valor [") + texto + QStringLiteral("] não serve para a coluna [") + c.Nome +
                             QStringLiteral("]"));
    valores.emplace_back(c.Nome, valor);
  }
  return valores;
}

void TConsultaTabela::Gravar() {
  if (!Editando()) return;
  Disparar(EventoConsulta::BeforePost);
  if (!Editando()) return;  // the rule wrote or dropped the row itself
  const bool novo = m_estado == EstadoConsulta::Inserindo;
  const ValoresLinha valores = valoresAGravar();
  if (novo && (valores.empty() || (m_padroesFixados && !Modificada()))) {
    // Nothing typed (beyond what the insert filled in itself): nothing to
    // keep.
    Cancelar();
    return;
  }
  TGravacaoTabela gravacao(*Conexao, Rede);
  gravacao.Aviso = AoAvisar;
  const QString tabela = Prefixo + Tabela();
  qint64 recno = Recno();
  // The check for changes from another station needs a stored row and changed columns, so inserts
  // and edits without changes go without it.
  if (!novo && !valores.empty()) gravacao.Conferir = [&] { conferirOutraEstacao(tabela, recno, valores); };
  if (novo) {
    recno = gravacao.Inserir(tabela, valores);
  } else if (Escrita.ConexaoRenomear && Escrita.ConexaoRenomear != Conexao) {
    // The row on its own database, then the renames on the other one (two
    // databases, two writes; a failed rename is told like any failed write).
    gravacao.Alterar(tabela, recno, valores);
    TGravacaoTabela outra(*Escrita.ConexaoRenomear, true);
    outra.Aviso = AoAvisar;
    outra.Alterar(QString(), 0, {}, Escrita.Renomear, Escrita.Antigo, Escrita.Novo, Escrita.RenomearSempre);
  } else {
    gravacao.Alterar(tabela, recno, valores, Escrita.Renomear, Escrita.Antigo, Escrita.Novo, Escrita.RenomearSempre);
  }
  // Reached only when the writes succeeded. If one throws, the state, the buffer and these options
  // remain, and the user can try again.
  Escrita = {};
  m_estado = EstadoConsulta::Navegando;
  m_buffer.clear();
  // The row is read back so that values set by the database show up, and AfterPost then sees the
  // row as stored.
  releLinha(recno, novo);
  avisar(Mudanca::Estado, m_linha);
  Disparar(EventoConsulta::AfterPost);
}

void TConsultaTabela::conferirOutraEstacao(const QString& tabela, qint64 recno, const ValoresLinha& valores) {
  // Without a record number the stored row cannot be found again, so no comparison is made.
  if (recno <= 0 || IndiceCampo(QStringLiteral("recno")) < 0) return;
  TConsulta linha(Conexao);
  // "for update" locks the row inside a transaction, so nobody can change it between this
  // comparison and the write.
  linha.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" where recno=:r for update"));
  linha.ParamByName(QStringLiteral("r")) = recno;
  linha.Open();
  if (linha.Eof()) throw ErroBanco(TextoExcluidoEmOutraEstacao());
  // The columns this save writes, as the window read them, as stored now
  // and as typed, each in the grid's text.
  QStringList mudadas;
  QMap<QString, QString> antes, gravado, depois;
  for (const auto& [nome, valor] : valores) {
    const int i = IndiceCampo(nome);
    if (i < 0) continue;
    const QString coluna = nome.toLower();
    mudadas << coluna;
    antes[coluna] = m_original.value(i);
    depois[coluna] = m_buffer.value(i);
    gravado[coluna] = TextoDaGrade(m_campos[size_t(i)].Tipo, linha.FieldByName(nome).AsString());
  }
  // Take a column read as 10, now stored as 12 and typed as 15. If it is reported here, its
  // original becomes 12 below, so the next save compares against 12 and goes through unless the
  // stored value has moved again.
  const QStringList choques = ColunasEmChoque(mudadas, antes, gravado, depois);
  if (choques.isEmpty()) return;
  // The next save writes what was typed over what is stored now: the user
  // has been told of it.
  for (const QString& c : choques) m_original[IndiceCampo(c)] = gravado.value(c);
  throw ErroBanco(TextoChoque(choques, gravado));
}

void TConsultaTabela::releLinha(qint64 recno, bool nova) {
  bool tomada = false;
  if (recno > 0 && IndiceCampo(QStringLiteral("recno")) >= 0) {
    try {
      TConsulta linha(Conexao);
      linha.SetSQL(QStringLiteral("select * from ") + Prefixo + Tabela() + QStringLiteral(" where recno=:r"));
      linha.ParamByName(QStringLiteral("r")) = recno;
      linha.Open();
      if (nova) {
        // The position counts from 1, so the record count plus one places the row after the last.
        tomada = m_linhas.InserirLinha(linha, m_linhas.RecordCount() + 1);
        if (tomada) {
          m_linha = m_linhas.RecordCount() - 1;
          m_calculados.resize(size_t(m_linhas.RecordCount()));
          m_calculados[size_t(m_linha)].reset();
        }
      } else {
        m_linhas.SetRecNo(m_linha + 1);
        tomada = m_linhas.TrocarLinha(linha);
        if (tomada) m_calculados[size_t(m_linha)].reset();
      }
    } catch (const ErroBanco&) {
      // The save itself is already done, so a failure to read the row back is not reported; the
      // full read below is tried instead.
      tomada = false;
    }
  }
  if (tomada) {
    avisar(Mudanca::Linha, m_linha);
    return;
  }
  // A statement of other columns (a join, a grouping): every row read again.
  const QString proprio = Sql;
  Sql = m_sqlAberto;
  try {
    m_linhas.Close();
    m_linhas.SetSQL(m_sqlAberto);
    m_linhas.Open();
  } catch (const ErroBanco&) {
  }
  Sql = proprio;
  m_calculados.assign(size_t(m_linhas.RecordCount()), std::nullopt);
  // The first row is the fallback; the loop below replaces it when the saved record is among the
  // rows read.
  m_linha = m_linhas.IsEmpty() ? -1 : 0;
  const int recnoCampo = IndiceCampo(QStringLiteral("recno"));
  if (recno > 0 && recnoCampo >= 0)
    for (int l = 0; l < m_linhas.RecordCount(); ++l) {
      m_linhas.SetRecNo(l + 1);
      if (m_linhas.Fields(m_campos[size_t(recnoCampo)].Coluna).AsInteger() == recno) m_linha = l;
    }
  avisar(Mudanca::Lidas, -1);
}

void TConsultaTabela::Cancelar() {
  if (!Editando()) return;
  Disparar(EventoConsulta::BeforeCancel);
  const bool nova = m_estado == EstadoConsulta::Inserindo;
  const int linha = m_linha;
  // Sent while the new row still counts in Quantidade; Removida follows once it is gone, so a view
  // can prepare for the removal and then complete it.
  if (nova) avisar(Mudanca::Removendo, linha);
  m_estado = EstadoConsulta::Navegando;
  m_buffer.clear();
  m_original.clear();
  Escrita = {};
  if (nova) {
    m_calculados.resize(size_t(m_linhas.RecordCount()));
    // Back to the row that was current before the insert, or -1 when nothing is stored.
    m_linha = m_linhas.IsEmpty() ? -1 : std::clamp(m_linhaAntesInserir, 0, m_linhas.RecordCount() - 1);
    avisar(Mudanca::Removida, linha);
    avisar(Mudanca::Atual, m_linha);
  } else {
    // The cached texts may have been worked out from the discarded input.
    if (m_linha >= 0 && size_t(m_linha) < m_calculados.size()) m_calculados[size_t(m_linha)].reset();
    avisar(Mudanca::Linha, m_linha);
  }
  avisar(Mudanca::Estado, m_linha);
  Disparar(EventoConsulta::AfterCancel);
}

bool TConsultaTabela::Excluir() {
  if (!Ativa() || Catalogo.SomenteLeitura) return false;
  // A row that was never saved is just cancelled, which counts as deleted; no statement is sent
  // and no delete events run.
  if (m_estado == EstadoConsulta::Inserindo) {
    Cancelar();
    return true;
  }
  if (Editando()) Cancelar();
  if (Vazia() || m_linha < 0) return false;
  Disparar(EventoConsulta::BeforeDelete);
  TGravacaoTabela gravacao(*Conexao, Rede);
  const QString tabela = Prefixo + Tabela();
  // Copied after BeforeDelete, so options set by that handler are honoured, and cleared before the
  // write, so they serve this one deletion even if it fails.
  const TEscrita escrita = Escrita;
  Escrita = {};
  if (!escrita.ColunaGrupo.isEmpty()) {
    // Deletes by the group column's value and not by record number. Several rows may go, so the
    // query is read again instead of one row being taken out.
    gravacao.ExcluirGrupo(tabela, escrita.ColunaGrupo, Texto(escrita.ColunaGrupo));
    const int linha = m_linha;
    Atualizar();
    if (!Vazia()) IrPara(std::min(linha, Quantidade() - 1));
  } else {
    // A refused deletion leaves the rows and cursor alone and skips AfterDelete.
    if (!gravacao.Excluir(tabela, Recno(), escrita.Impede, escrita.Chave)) return false;
    const int linha = m_linha;
    avisar(Mudanca::Removendo, linha);
    m_linhas.SetRecNo(linha + 1);
    m_linhas.RemoverLinha();
    // Erasing the entry keeps the cache aligned with the rows that move up.
    if (size_t(linha) < m_calculados.size()) m_calculados.erase(m_calculados.begin() + linha);
    // The following row takes over the index. Deleting the last of five, index 4, leaves the
    // cursor on 3.
    m_linha = m_linhas.IsEmpty() ? -1 : std::min(linha, m_linhas.RecordCount() - 1);
    avisar(Mudanca::Removida, linha);
    avisar(Mudanca::Atual, m_linha);
  }
  Disparar(EventoConsulta::AfterDelete);
  if (m_linha >= 0) Disparar(EventoConsulta::AfterScroll);
  return true;
}

// --- watchers ---------------------------------------------------------------------

int TConsultaTabela::Observar(Observador observador) {
  // The counter only grows, so a forgotten observer's number is not handed to a later one.
  const int id = m_proximoObservador++;
  m_observadores.emplace_back(id, std::move(observador));
  return id;
}

void TConsultaTabela::Esquecer(int id) {
  std::erase_if(m_observadores, [id](const auto& o) { return o.first == id; });
}

void TConsultaTabela::avisar(Mudanca mudanca, int linha) {
  // Works on a copy, so an observer may call Observar or Esquecer during the round. One forgotten
  // midway is still called in this round.
  const auto observadores = m_observadores;
  for (const auto& [id, o] : observadores) {
    (void)id;
    o(mudanca, linha);
  }
}
