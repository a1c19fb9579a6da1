#include "shared/registro_editavel.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include <optional>

#include "platform/nome_sql.h"
#include "shared/carimbo_fiscal.h"
#include "shared/integridade_fiscal.h"
#include "shared/regras/choque_estacoes.h"
#include "shared/rotinas_numero.h"

namespace {

// The condition an insert is written under when checked against the rows
// held (`ConferirNaInsercao`): the table still holds as many rows, up to the
// same record number (both asked of the table in one read).
QString condicaoDaInsercao(const QString& tabela, qint64 linhas, qint64 ultimo) {
  return QStringLiteral(" where (select count(*)=") + QString::number(linhas) +
         QStringLiteral(" and coalesce(max(recno),0)=") + QString::number(ultimo) + QStringLiteral(" from ") + tabela +
         QLatin1Char(')');
}

}  // namespace

TRegistroEditavel::TRegistroEditavel(TConexao* conexao, const QString& tabela)
    : Consulta(conexao, tabela), Tabela(tabela) {}

void TRegistroEditavel::Abrir(const QString& sql) {
  m_estado = TEstado::Navegacao;
  m_linha.clear();
  m_original.clear();
  m_sql = sql;
  Consulta.Close();
  Consulta.SetSQL(sql);
  Consulta.Open();
  mudou(TMudanca::TTipo::Leitura, 0);
  rolar();
}

void TRegistroEditavel::AbrirSeOutra(const QString& sql) {
  if (Editando() || sql != m_sql || condicaoConferivel().isEmpty()) {
    Abrir(sql);
    return;
  }
  Consulta.First();
  rolar();
}

bool TRegistroEditavel::esvaziarSemLer(const QString& sql) {
  // "select * from <this table> where ...", blanks and case aside.
  const auto daTabela = [this](const QString& s) {
    const QString t = s.simplified();
    const QLatin1String inicio("select * from "), onde(" where ");
    if (!t.startsWith(inicio, Qt::CaseInsensitive)) return false;
    const QStringView resto = QStringView(t).mid(inicio.size());
    qsizetype fim = 0;
    while (fim < resto.size() && (resto[fim].isLetterOrNumber() || resto[fim] == QLatin1Char('_'))) ++fim;
    return fim > 0 && resto.mid(fim).startsWith(onde, Qt::CaseInsensitive) &&
           resto.left(fim).compare(Tabela, Qt::CaseInsensitive) == 0;
  };
  // The columns held are those of the last statement read, of the same
  // table whenever the statement held is.
  if (Editando() || !Ativo() || !daTabela(m_sql) || !daTabela(sql)) return false;
  m_sql = sql;
  for (Consulta.Last(); !Consulta.IsEmpty(); Consulta.Last()) Consulta.RemoverLinha();
  return true;
}

void TRegistroEditavel::AbrirSemLinhas(const QString& sql) {
  if (!esvaziarSemLer(sql)) {
    Abrir(sql);
    return;
  }
  mudou(TMudanca::TTipo::Leitura, 0);
  rolar();
}

void TRegistroEditavel::AbrirComLinha(const QString& sql, const TConsulta& linha) {
  if (!esvaziarSemLer(sql) || !Consulta.InserirLinha(linha, 1)) {
    Abrir(sql);
    return;
  }
  mudou(TMudanca::TTipo::Leitura, 0);
  rolar();
}

void TRegistroEditavel::lerLinhas() {
  if (Consulta.SQL() != m_sql) Consulta.SetSQL(m_sql);
  Consulta.Close();
  Consulta.Open();
}

void TRegistroEditavel::mudou(TMudanca::TTipo tipo, int linha) {
  if (tipo == TMudanca::TTipo::Leitura) ++m_leituras;
  m_mudanca = TMudanca{tipo, linha, m_geracao};
  m_mudancas[size_t(m_geracao % kMudancasGuardadas)] = m_mudanca;
  ++m_geracao;
}

std::optional<std::vector<TRegistroEditavel::TMudanca>> TRegistroEditavel::MudancasDesde(quint64 geracao) const {
  if (geracao == 0 || geracao > m_geracao || m_geracao - geracao > quint64(kMudancasGuardadas)) return std::nullopt;
  std::vector<TMudanca> mudancas;
  mudancas.reserve(size_t(m_geracao - geracao));
  for (quint64 g = geracao; g < m_geracao; ++g) {
    const TMudanca& m = m_mudancas[size_t(g % kMudancasGuardadas)];
    // A slot holds the change made on generation `g` only if it was written
    // for it (the first generation's slot starts empty).
    if (m.Anterior != g || m.Tipo == TMudanca::TTipo::Leitura) return std::nullopt;
    mudancas.push_back(m);
  }
  return mudancas;
}

void TRegistroEditavel::Fechar() {
  m_estado = TEstado::Navegacao;
  m_linha.clear();
  Consulta.Close();
  mudou(TMudanca::TTipo::Leitura, 0);
}

void TRegistroEditavel::rolar() {
  if (DepoisRolar) DepoisRolar();
}

void TRegistroEditavel::Primeiro() {
  if (Editando() || !Ativo()) return;
  Consulta.First();
  rolar();
}

void TRegistroEditavel::Proximo() {
  if (Editando() || !Ativo() || Consulta.RecNo() >= Consulta.RecordCount()) return;
  Consulta.Next();
  rolar();
}

void TRegistroEditavel::Ultimo() {
  if (Editando() || !Ativo()) return;
  Consulta.Last();
  rolar();
}

bool TRegistroEditavel::IrPara(qint64 recno) {
  if (Editando() || !Ativo()) return false;
  // The current row first: after a save it is the row just taken in.
  const bool achou = (!Consulta.Eof() && Recno() == recno) ||
                     Consulta.Locate(QStringLiteral("recno"), QString::number(recno));
  if (achou) rolar();
  return achou;
}

// Names come as the code writes them, in lower case nearly always: given back
// shared, without a copy.
QString TRegistroEditavel::nomeCampo(const QString& nome) const { return NomeEmMinusculas(nome); }

QVariant TRegistroEditavel::Campo(const QString& nome) const {
  if (Editando()) {
    const auto it = m_linha.find(nomeCampo(nome));
    return it == m_linha.end() ? QVariant() : it->second;
  }
  if (!Ativo() || Consulta.Eof()) return {};
  const auto campo = Consulta.FindField(nome);
  return campo ? campo->Value() : QVariant();
}

QString TRegistroEditavel::Texto(const QString& nome) const { return textoDoValor(Campo(nome)); }

QString TRegistroEditavel::textoDoValor(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
  return v.toString();
}

double TRegistroEditavel::Numero(const QString& nome) const {
  const QVariant v = Campo(nome);
  if (!v.isValid() || v.isNull()) return 0;
  if (v.typeId() == QMetaType::QString) {
    // What a rule stored as typed: decimal comma, thousands points.
    const QString t = v.toString();
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : RotinasNumero::TextoParaValor(t);
  }
  return v.toDouble();
}

qint64 TRegistroEditavel::Recno() const { return Campo(QStringLiteral("recno")).toLongLong(); }

void TRegistroEditavel::carregarLinha() {
  m_linha.clear();
  for (const QString& nome : Consulta.FieldNames()) {
    if (!Novo() && !Consulta.Eof())
      m_linha[nomeCampo(nome)] = Consulta.FieldByName(nome).Value();
    else
      m_linha[nomeCampo(nome)] = QVariant();
  }
  // A new row has no stored values to compare with at its save.
  if (Novo())
    m_original.clear();
  else
    m_original = m_linha;
}

bool TRegistroEditavel::DefinirValor(const QString& nome, const QVariant& valor) {
  if (!Editando() && !Editar()) return false;
  const QString n = nomeCampo(nome);
  const QVariant anterior = m_linha[n];
  m_linha[n] = valor;
  const auto v = Verificacao.find(n);
  if (v != Verificacao.end() && v->second && !v->second()) {
    m_linha[n] = anterior;
    return false;
  }
  return true;
}

void TRegistroEditavel::DefinirTexto(const QString& nome, const QString& texto) {
  if (!Editando() && !Editar()) return;
  const auto r = RegraTexto.find(nomeCampo(nome));
  if (r != RegraTexto.end() && r->second)
    r->second(texto);
  else
    DefinirValor(nome, texto);
}

bool TRegistroEditavel::Inserir() {
  if (Editando()) return false;
  if (!Ativo()) Abrir(QStringLiteral("select * from ") + Tabela + QStringLiteral(" limit 0"));
  if (AntesInserir && !AntesInserir()) return false;
  m_estado = TEstado::Insercao;
  carregarLinha();
  if (DepoisInserir) DepoisInserir();
  return true;
}

bool TRegistroEditavel::Editar() {
  if (Editando()) return true;
  if (!Ativo() || Consulta.Eof()) return false;
  if (AntesEditar && !AntesEditar()) return false;
  m_estado = TEstado::Edicao;
  carregarLinha();
  if (DepoisEditar) DepoisEditar();
  return true;
}

bool TRegistroEditavel::Gravar() {
  if (!Editando()) return false;
  // The query's current row carries the new values while the before-save
  // step runs (the change log compares it with the stored row).
  auto copiarParaConsulta = [this](const std::map<QString, QVariant>& linha) {
    if (Novo() || Consulta.Eof()) return;
    for (const auto& [nome, valor] : linha) Consulta.SetValor(nome, valor);
  };
  copiarParaConsulta(m_linha);
  if (AntesGravar && !AntesGravar()) {
    copiarParaConsulta(m_original);
    return false;
  }
  // Kept for the batch's insert (GravarLote): the values a save would write.
  if (m_emLote && Novo() && LinhasDaTabela() && !CarimbaTabela(Tabela)) {
    std::map<QString, QVariant> linha;
    for (const auto& [nome, valor] : m_linha)
      if (valor.isValid() && !valor.isNull() && (nome != QLatin1String("recno") || valor.toLongLong() > 0))
        linha[nome] = valor;
    m_lote.push_back(std::move(linha));
    m_estado = TEstado::Navegacao;
    m_linha.clear();
    m_original.clear();
    return true;
  }
  TConexao& conexao = *Consulta.Connection;
  // A fiscal table's row is written and stamped in one transaction.
  std::optional<TTransacao> transacao;
  if (CarimbaTabela(Tabela)) transacao.emplace(conexao);
  bool escreveu = Novo();
  TConsulta gravar(&conexao);
  QStringList colunas, valores, mudancas, mudadas;
  std::map<QString, QVariant> parametros;
  // A new row may be given its record number (a key built on it elsewhere);
  // otherwise the server numbers it.
  const bool recnoDado = Novo() && Recno() > 0;
  for (const auto& [nome, valor] : m_linha) {
    if (nome == QLatin1String("recno") && !recnoDado) continue;
    const QString p = QStringLiteral("v_") + nome;
    if (Novo()) {
      if (!valor.isValid() || valor.isNull()) continue;
      colunas << nome;
      valores << QLatin1Char(':') + p;
    } else {
      const QVariant& antes = m_original[nome];
      if (antes == valor && antes.isNull() == valor.isNull()) continue;
      mudancas << nome + QStringLiteral("=:") + p;
      mudadas << nome;
    }
    parametros[p] = valor;
  }
  auto vincular = [&] {
    for (const auto& [p, valor] : parametros) gravar.ParamByName(p) = valor;
  };
  qint64 recno = Recno();
  const QString condicao = condicaoConferivel();
  const bool emMemoria = LinhasDaTabela() || !condicao.isEmpty();
  bool tomada = false;
  if (Novo()) {
    const auto inserir = [&](bool conferida) {
      // The checked row selected from no table: from a derived table the
      // server first copies the row into a temporary table of its own (the
      // statement reads the table it writes), a fifth of the insert's time.
      gravar.SetSQL(QStringLiteral("insert into ") + Tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
                    (conferida ? QStringLiteral(") select ") + valores.join(QLatin1Char(',')) +
                                     QStringLiteral(" from dual") +
                                     condicaoDaInsercao(Tabela, Consulta.RecordCount(), ultimoRecnoGuardado())
                               : QStringLiteral(") values (") + valores.join(QLatin1Char(',')) + QLatin1Char(')')) +
                    (emMemoria ? QStringLiteral(" returning *") : QString()));
      vincular();
    };
    if (emMemoria && ConferirNaInsercao && LinhasDaTabela()) {
      inserir(true);
      gravar.Open();
      if (gravar.Eof()) {
        // Another route changed the table: the rows as it holds them now,
        // and the row written after them.
        lerDeNovo(Consulta.Eof() ? 0 : Consulta.FieldByName(QStringLiteral("recno")).AsInteger());
        const qint64 ultimo = ultimoRecnoGuardado();
        if (recnoDado && Recno() <= ultimo) parametros[QStringLiteral("v_recno")] = ultimo + 1;
        inserir(false);
        gravar.Open();
      }
    } else if (emMemoria) {
      inserir(false);
      gravar.Open();
    } else {
      inserir(false);
    }
    if (emMemoria) {
      // The row comes back with the insert, as the table holds it (its
      // number, the columns' defaults, the values as stored).
      recno = gravar.FieldByName(QStringLiteral("recno")).AsString().toLongLong();
      tomada = TomarLinha(gravar);
    } else {
      // Sent through the connection itself, which keeps the number the
      // server gave this row (a query's own run does not: the number left
      // there would be an earlier insert's).
      conexao.Executar(gravar.TextoFinal());
      if (!recnoDado) recno = qint64(conexao.LastInsertId());
    }
    m_linha[QStringLiteral("recno")] = recno;
  } else {
    if (!mudancas.isEmpty()) {
      // Written only while the row still holds, in each column this save
      // writes, what was read at the start of the edit: another station's
      // change of one of them is found by the update itself, which then
      // matches no row (the connection counts rows matched, not changed).
      QStringList conferidas;
      for (const QString& nome : mudadas) {
        const QVariant& antes = m_original[nome];
        // Texts compared byte for byte: a change of case or of trailing
        // blanks is a change too.
        conferidas << (antes.typeId() == QMetaType::QString ? QStringLiteral("binary ") : QString()) + nome +
                          QStringLiteral("<=>:o_") + nome;
        parametros[QStringLiteral("o_") + nome] = antes;
      }
      const QString atualizar = QStringLiteral("update ") + Tabela + QStringLiteral(" set ") +
                                mudancas.join(QLatin1Char(',')) + QStringLiteral(" where recno=:v_recno");
      gravar.SetSQL(recno > 0 ? atualizar + QStringLiteral(" and ") + conferidas.join(QStringLiteral(" and "))
                              : atualizar);
      vincular();
      gravar.ParamByName(QStringLiteral("v_recno")) = recno;
      if (gravar.ExecSQL() == 0 && recno > 0) {
        // The row changed since it was read, or is gone: inside one write,
        // the row locked, told apart from what is stored, and written then
        // when no change of another station's would be undone.
        std::optional<TTransacao> conferida;
        if (!transacao) conferida.emplace(conexao);
        conferir(conexao, recno, mudadas);
        gravar.SetSQL(atualizar);
        vincular();
        gravar.ParamByName(QStringLiteral("v_recno")) = recno;
        gravar.ExecSQL();
        if (conferida) conferida->Confirmar();
      }
      escreveu = true;
    }
    if (emMemoria && m_original[QStringLiteral("recno")] == m_linha[QStringLiteral("recno")]) {
      // The one row, as stored, in place of the values shown while saving.
      TConsulta linha(&conexao);
      linha.SetSQL(QStringLiteral("select * from ") + Tabela + QStringLiteral(" where recno=:r"));
      linha.ParamByName(QStringLiteral("r")) = recno;
      linha.Open();
      tomada = TomarLinha(linha);
    }
  }
  if (transacao) {
    if (escreveu) {
      TLinhasFiscais fiscais(TCarimboFiscal::Registros(Tabela, {recno}), conexao);
      fiscais.Executou(1);
      fiscais.Carimbar();
    }
    transacao->Confirmar();
  }
  if (tomada && !condicao.isEmpty() && !ContagemDepoisDeGravar && !linhasConferem(condicao)) tomada = false;
  m_estado = TEstado::Navegacao;
  m_original.clear();
  if (!tomada) lerDeNovo(recno);
  if (DepoisGravar) DepoisGravar();
  return true;
}

QStringList TRegistroEditavel::Mudadas() const {
  QStringList mudadas;
  if (m_estado != TEstado::Edicao) return mudadas;
  for (const auto& [nome, valor] : m_linha) {
    if (nome == QLatin1String("recno")) continue;
    const auto antes = m_original.find(nome);
    if (antes == m_original.end() || antes->second != valor || antes->second.isNull() != valor.isNull())
      mudadas << nome;
  }
  return mudadas;
}

void TRegistroEditavel::ConferirOutraEstacao(TConexao& conexao) {
  const QStringList mudadas = Mudadas();
  if (!mudadas.isEmpty() && Recno() > 0) conferir(conexao, Recno(), mudadas);
}

void TRegistroEditavel::conferir(TConexao& conexao, qint64 recno, const QStringList& mudadas) {
  TConsulta linha(&conexao);
  linha.SetSQL(QStringLiteral("select * from ") + Tabela + QStringLiteral(" where recno=:r for update"));
  linha.ParamByName(QStringLiteral("r")) = recno;
  linha.Open();
  if (linha.Eof()) throw ErroBanco(TextoExcluidoEmOutraEstacao());
  // The columns this save writes, as read at the start of the edit, as
  // stored now and as typed, each in its text. A value typed that is the
  // one stored, in another form ("1,50" for 1.5), is taken as stored.
  QStringList colunas;
  QMap<QString, QString> antes, gravado, depois;
  std::map<QString, QVariant> guardados;
  for (const QString& nome : mudadas) {
    const std::optional<TCampo> campo = linha.FindField(nome);
    if (!campo) continue;
    const QVariant agora = campo->Value(), &digitado = m_linha[nome];
    colunas << nome;
    guardados[nome] = agora;
    antes[nome] = textoDoValor(m_original[nome]);
    gravado[nome] = textoDoValor(agora);
    depois[nome] = mesmoValor(agora, digitado) ? gravado[nome] : textoDoValor(digitado);
  }
  const QStringList choques = ColunasEmChoque(colunas, antes, gravado, depois);
  if (choques.isEmpty()) return;
  // The row stays in edit; the next save writes what was typed over what
  // is stored now: the user has been told of it.
  for (const QString& c : choques) m_original[c] = guardados[c];
  throw ErroBanco(TextoChoque(choques, gravado));
}

bool TRegistroEditavel::mesmoValor(const QVariant& guardado, const QVariant& valor) {
  if (guardado.isNull() || !guardado.isValid() || valor.isNull() || !valor.isValid())
    return (guardado.isNull() || !guardado.isValid()) == (valor.isNull() || !valor.isValid());
  switch (guardado.typeId()) {
    case QMetaType::Double: case QMetaType::LongLong: case QMetaType::Int: {
      bool ok = true;
      double d = 0;
      if (valor.typeId() == QMetaType::QString) {
        const QString t = valor.toString();
        d = t.toDouble(&ok);
        if (!ok) {
          d = RotinasNumero::TextoParaValor(t);
          ok = true;
        }
      } else {
        d = valor.toDouble(&ok);
      }
      return ok && qAbs(d - guardado.toDouble()) <= 1e-9 * std::max(1.0, qAbs(d));
    }
    case QMetaType::QDate:
      return valor.typeId() == QMetaType::QString ? textoDoValor(guardado) == valor.toString()
                                                  : valor.toDate() == guardado.toDate();
    default:
      return textoDoValor(guardado) == textoDoValor(valor);
  }
}

void TRegistroEditavel::IniciarLote() {
  m_emLote = true;
  m_lote.clear();
}

QList<qint64> TRegistroEditavel::GravarLote() {
  std::vector<std::map<QString, QVariant>> linhas;
  linhas.swap(m_lote);
  m_emLote = false;
  QList<qint64> escritas;
  const auto mesmasColunas = [](const std::map<QString, QVariant>& a, const std::map<QString, QVariant>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return x.first == y.first; });
  };
  for (size_t i = 0; i < linhas.size();) {
    size_t fim = i + 1;
    while (fim < linhas.size() && mesmasColunas(linhas[i], linhas[fim])) ++fim;
    gravarCorrida({linhas.begin() + qsizetype(i), linhas.begin() + qsizetype(fim)}, escritas);
    i = fim;
  }
  return escritas;
}

void TRegistroEditavel::gravarCorrida(const std::vector<std::map<QString, QVariant>>& corrida,
                                      QList<qint64>& escritas) {
  QStringList colunas;
  for (const auto& [nome, valor] : corrida.front()) colunas << nome;
  const bool recnoDado = corrida.front().count(QStringLiteral("recno")) > 0;
  // The rows as one select of their values each (the first names the
  // columns), inserted while the table still holds the rows held.
  TConsulta gravar(Consulta.Connection);
  const auto inserir = [&](bool conferida, qint64 deslocamento) {
    QString sql = QStringLiteral("insert into ") + Tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
                  QStringLiteral(") select * from (");
    for (size_t r = 0; r < corrida.size(); ++r) {
      sql += r == 0 ? QStringLiteral("select ") : QStringLiteral(" union all select ");
      for (qsizetype c = 0; c < colunas.size(); ++c) {
        if (c > 0) sql += QLatin1Char(',');
        const QVariant& valor = corrida[r].at(colunas[c]);
        sql += colunas[c] == QLatin1String("recno") ? QString::number(valor.toLongLong() + deslocamento)
                                                     : LiteralSql(valor);
        if (r == 0) sql += QStringLiteral(" as `") + colunas[c] + QLatin1Char('`');
      }
    }
    sql += QStringLiteral(") lote");
    if (conferida) sql += condicaoDaInsercao(Tabela, Consulta.RecordCount(), ultimoRecnoGuardado());
    gravar.SetSQL(sql + QStringLiteral(" returning *"));
    gravar.Open();
  };
  inserir(ConferirNaInsercao, 0);
  if (ConferirNaInsercao && gravar.Eof()) {
    // Another route changed the table: the rows as it holds them now, and
    // the rows written after them (given numbers follow the new highest).
    lerDeNovo(Consulta.Eof() ? 0 : Consulta.FieldByName(QStringLiteral("recno")).AsInteger());
    const qint64 ultimo = ultimoRecnoGuardado();
    const qint64 primeiro = recnoDado ? corrida.front().at(QStringLiteral("recno")).toLongLong() : 0;
    inserir(false, recnoDado && primeiro <= ultimo ? ultimo + 1 - primeiro : 0);
  }
  // Each row's after-save step in the order written, the row current.
  std::vector<std::pair<qint64, int>> ordem;
  for (gravar.First(); !gravar.Eof(); gravar.Next())
    ordem.emplace_back(gravar.FieldByName(QStringLiteral("recno")).AsString().toLongLong(), gravar.RecNo());
  std::sort(ordem.begin(), ordem.end());
  const quint64 leiturasAntes = m_leituras;
  for (const auto& [recno, linha] : ordem) {
    escritas << recno;
    gravar.SetRecNo(linha);
    m_estado = TEstado::Navegacao;
    if (m_leituras != leiturasAntes) {
      // The rows were read since the insert: the row as read, if still there.
      if (!Consulta.Locate(QStringLiteral("recno"), QString::number(recno))) continue;
    } else if (!TomarLinha(gravar)) {
      lerDeNovo(recno);
    }
    if (DepoisGravar) DepoisGravar();
  }
}

bool TRegistroEditavel::TomarLinha(const TConsulta& origem) {
  if (!Ativo() || origem.Eof()) return false;
  const std::optional<TCampo> campo = origem.FindField(QStringLiteral("recno"));
  if (!campo || campo->IsNull()) return false;
  const qint64 recno = campo->AsInteger();
  const auto recnoAtual = [this] { return Consulta.FieldByName(QStringLiteral("recno")).AsInteger(); };
  // The current row first (the one just edited), then from the end back
  // (a new row's place in record-number order is almost always the end):
  // a save looks at a row or two, not at every row held.
  if (!Consulta.Eof() && recnoAtual() == recno) {
    if (!Consulta.TrocarLinha(origem)) return false;
    mudou(TMudanca::TTipo::Edicao, Consulta.RecNo());
    return true;
  }
  int antes = Consulta.RecordCount() + 1;
  for (; antes > 1; --antes) {
    Consulta.SetRecNo(antes - 1);
    const qint64 r = recnoAtual();
    if (r == recno) {
      if (!Consulta.TrocarLinha(origem)) return false;
      mudou(TMudanca::TTipo::Edicao, Consulta.RecNo());
      return true;
    }
    if (r < recno) break;
  }
  if (!Consulta.InserirLinha(origem, antes)) return false;
  mudou(TMudanca::TTipo::Insercao, antes);
  return true;
}

bool TRegistroEditavel::TomarValor(const QString& nome, const QVariant& valor) {
  if (Editando() || !Ativo() || Consulta.Eof()) return false;
  Consulta.SetValor(nome, valor);
  mudou(TMudanca::TTipo::Edicao, Consulta.RecNo());
  return true;
}

bool TRegistroEditavel::TomarGravadaPor(TRegistroEditavel& outro) {
  if (Editando() || outro.Editando() || !Ativo() || !outro.Ativo() || m_sql != outro.m_sql ||
      outro.condicaoConferivel().isEmpty() || !TomarLinha(outro.Consulta))
    return false;
  return Consulta.RecordCount() == outro.Consulta.RecordCount() &&
         ultimoRecnoGuardado() == outro.ultimoRecnoGuardado();
}

QString TRegistroEditavel::condicaoConferivel() const {
  if (!ConferirAposGravar || !Ativo()) return {};
  // Worked out once a statement (each save asks for it).
  if (m_sqlDaCondicao != m_sql) {
    m_sqlDaCondicao = m_sql;
    m_condicao = condicaoDoSql(m_sql);
  }
  return m_condicao;
}

QString TRegistroEditavel::condicaoDoSql(const QString& sql) const {
  static const QRegularExpression forma(QStringLiteral("^select \\* from (\\w+) where (.+) order by recno$"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = forma.match(sql.simplified());
  if (!m.hasMatch() || m.captured(1).compare(Tabela, Qt::CaseInsensitive) != 0) return {};
  const QString condicao = m.captured(2);
  // Bound values or a statement of its own inside: read again as always.
  if (condicao.contains(QLatin1Char(':')) || condicao.contains(QLatin1String("select"), Qt::CaseInsensitive)) return {};
  return condicao;
}

qint64 TRegistroEditavel::ultimoRecnoGuardado() {
  if (Consulta.IsEmpty()) return 0;
  const int atual = Consulta.RecNo();
  Consulta.Last();
  const qint64 ultimo = Consulta.FieldByName(QStringLiteral("recno")).AsInteger();
  Consulta.SetRecNo(atual);
  return ultimo;
}

bool TRegistroEditavel::linhasConferem(const QString& condicao) {
  TConsulta c(Consulta.Connection);
  c.SetSQL(QStringLiteral("select count(*),coalesce(max(recno),0) from ") + Tabela + QStringLiteral(" where ") +
           condicao);
  c.Open();
  const qint64 ultimo = ultimoRecnoGuardado();
  return !c.Eof() && c.Fields(0).AsInteger() == Consulta.RecordCount() && c.Fields(1).AsInteger() == ultimo;
}

bool TRegistroEditavel::LinhasDaTabela() const {
  return SoEscritaPorAqui && Ativo() &&
         m_sql.simplified().compare(QStringLiteral("select * from ") + Tabela + QStringLiteral(" order by recno"),
                                    Qt::CaseInsensitive) == 0;
}

bool TRegistroEditavel::ConferirLinhas(qint64 quantidade, qint64 ultimoRecno) {
  if (Editando() || (!LinhasDaTabela() && condicaoConferivel().isEmpty())) return false;
  const qint64 ultimo = ultimoRecnoGuardado();
  if (Consulta.RecordCount() == quantidade && ultimo == ultimoRecno) return false;
  if (LinhasDaTabela())
    Atualizar();
  else
    lerDeNovo(Recno());
  return true;
}

void TRegistroEditavel::lerDeNovo(qint64 recno) {
  lerLinhas();
  if (!Consulta.Locate(QStringLiteral("recno"), QString::number(recno))) Consulta.Last();
  mudou(TMudanca::TTipo::Leitura, 0);
}

void TRegistroEditavel::Cancelar() {
  if (!Editando()) return;
  m_estado = TEstado::Navegacao;
  m_linha.clear();
  m_original.clear();
  if (DepoisCancelar) DepoisCancelar();
}

bool TRegistroEditavel::Excluir() {
  if (Editando() || Vazio() || Consulta.Eof()) return false;
  if (AntesExcluir && !AntesExcluir()) return false;
  const qint64 recno = Recno();
  if (ExcluirLinha) {
    ExcluirLinha(recno);
  } else {
    TConsulta apagar(Consulta.Connection);
    apagar.SetSQL(QStringLiteral("delete from ") + Tabela + QStringLiteral(" where recno=:recno"));
    apagar.ParamByName(QStringLiteral("recno")) = recno;
    apagar.ExecSQL();
  }
  if (LinhasDaTabela()) {
    mudou(TMudanca::TTipo::Exclusao, Consulta.RecNo());
    Consulta.RemoverLinha();
  } else {
    const int linha = Consulta.RecNo();
    lerLinhas();
    Consulta.SetRecNo(std::min(linha, Consulta.RecordCount()));
    mudou(TMudanca::TTipo::Leitura, 0);
  }
  if (DepoisExcluir) DepoisExcluir();
  rolar();
  return true;
}

void TRegistroEditavel::Atualizar() {
  if (Editando() || !Ativo()) return;
  const qint64 recno = Recno();
  lerLinhas();
  mudou(TMudanca::TTipo::Leitura, 0);
  if (!Consulta.Locate(QStringLiteral("recno"), QString::number(recno))) Consulta.First();
  rolar();
}
