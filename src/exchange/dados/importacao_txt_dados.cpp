#include "exchange/dados/importacao_txt_dados.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <vector>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/regras/lotes_sql.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"

namespace {

enum class TipoColuna { Texto, Numero, Data };

// The table's columns (lower case) and how each takes a field.
QHash<QString, TipoColuna> colunasDaTabela(TConexao& c, const QString& tabela) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select lower(column_name),lower(data_type) from information_schema.columns where "
                          "table_schema=database() and table_name=:t"));
  q.ParamByName(QStringLiteral("t")) = tabela;
  q.Open();
  QHash<QString, TipoColuna> r;
  for (; !q.Eof(); q.Next()) {
    const QString tipo = q.Fields(1).AsString();
    TipoColuna t = TipoColuna::Texto;
    if (tipo == QLatin1String("double") || tipo == QLatin1String("float") || tipo == QLatin1String("decimal"))
      t = TipoColuna::Numero;
    else if (tipo == QLatin1String("date") || tipo == QLatin1String("datetime"))
      t = TipoColuna::Data;
    r.insert(q.Fields(0).AsString(), t);
  }
  return r;
}

QVariant valorDoCampo(TipoColuna tipo, const QString& campo) {
  switch (tipo) {
    case TipoColuna::Numero:
      return RotinasNumero::TextoParaValor(campo.trimmed());
    case TipoColuna::Data: {
      const QDate d = RotinasData::TextoParaData(campo.trimmed());
      return d.isValid() ? QVariant(d) : QVariant();
    }
    case TipoColuna::Texto:
      break;
  }
  return campo;
}

}  // namespace

QString TImportacaoTxtDados::Layout(const TTipoImportacao& tipo) {
  TConsulta q(&m_c);
  q.SetSQL(QStringLiteral("select %1 from migratxt order by recno limit 1").arg(QLatin1String(tipo.ColunaLayout)));
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString();
}

int TImportacaoTxtDados::Importar(const TTipoImportacao& tipo, const TLayoutTxt& layout, const QStringList& linhas,
                                  const std::function<void(int)>& andamento) {
  const QString tabela = QString::fromLatin1(tipo.Tabela), chave = QString::fromLatin1(tipo.Chave);
  const QHash<QString, TipoColuna> colunas = colunasDaTabela(m_c, tabela);
  for (const TCampoTxt& c : layout.Campos)
    if (!colunas.contains(c.Coluna))
      throw ErroBanco(QStringLiteral("Campo [") + c.Coluna + QStringLiteral("] não existe na tabela [") + tabela +
                      QStringLiteral("] !!!"));
  // Without a definition of the key the first definition cuts it.
  const TCampoTxt* campoChave = layout.Campo(chave);
  if (!campoChave && !layout.Campos.empty()) campoChave = &layout.Campos.front();

  int contados = 0;
  RepetirEscrita([&](EscritaRede& e) {
    contados = 0;
    TConexao& c = e.Conexao();
    // The rows there are, by key (the first of a key is the one updated);
    // keys compared without their padding at the end, as the server does.
    QHash<QString, qint64> existentes;
    {
      TConsulta q(&c);
      q.SetSQL(QStringLiteral("select %1,recno from %2 order by recno").arg(chave, tabela));
      q.Open();
      for (; !q.Eof(); q.Next()) {
        const QString k = SemBrancosAoFim(q.Fields(0).AsString());
        if (!existentes.contains(k)) existentes.insert(k, q.Fields(1).AsInteger());
      }
    }
    // Keys of rows this file inserted already (written by a flush): found
    // again before a later line of theirs, never inserted twice.
    QSet<QString> gravadas;
    // New rows go many to a statement, their columns the union of the
    // layout's and the defaults' (a default the layout also fills gives way
    // to the line's value), each row's literals written once as it is taken.
    QStringList colunasNovas;
    // For each new column: the layout field that fills it (-1: none) and
    // the literal it takes otherwise (its default or NULL).
    std::vector<int> campoDaColuna;
    QStringList literalFixo;
    for (const auto& [coluna, valor] : tipo.Padroes) {
      colunasNovas << QString::fromLatin1(coluna);
      literalFixo << TextoSql(QString::fromLatin1(valor));
    }
    for (const TCampoTxt& campo : layout.Campos)
      if (!colunasNovas.contains(campo.Coluna)) {
        colunasNovas << campo.Coluna;
        literalFixo << QStringLiteral("NULL");
      }
    // A column the layout defines twice takes its last definition.
    const auto ultimoCampo = [&](const QString& coluna) {
      int indice = -1;
      for (int i = 0; i < int(layout.Campos.size()); ++i)
        if (layout.Campos[size_t(i)].Coluna == coluna) indice = i;
      return indice;
    };
    for (const QString& col : colunasNovas) campoDaColuna.push_back(ultimoCampo(col));
    const QString cabeca =
        QStringLiteral("insert into %1 (%2) values ").arg(tabela, colunasNovas.join(QLatin1Char(',')));
    // Each statement within what the replication queue keeps whole.
    const qsizetype tamanhoMaximo = kTamanhoLoteReplicado - cabeca.size();
    QString novas;
    QHash<QString, bool> pendentes;
    const auto descarregar = [&] {
      if (novas.isEmpty()) return;
      e.Executar(cabeca + novas, TCarimboFiscal::Inseridos(tabela));
      for (auto it = pendentes.constBegin(); it != pendentes.constEnd(); ++it) gravadas.insert(it.key());
      novas.clear();
      pendentes.clear();
    };
    QString sqlAtualizar;
    std::vector<int> campoAtualizado;  // the field whose value each of its columns takes
    {
      QStringList sets;
      for (int i = 0; i < int(layout.Campos.size()); ++i) {
        sets << layout.Campos[size_t(i)].Coluna + QStringLiteral("=:c%1").arg(i);
        campoAtualizado.push_back(ultimoCampo(layout.Campos[size_t(i)].Coluna));
      }
      sqlAtualizar = QStringLiteral("update %1 set %2 where recno=:r").arg(tabela, sets.join(QLatin1Char(',')));
    }
    for (const QString& linhaCrua : linhas) {
      ++contados;
      const QString linha = QString(linhaCrua).remove(QLatin1Char('\r'));
      if (!LinhaDescartada(linha, layout.Descartes)) {
        // The key is stored as the line has it (a product's code with each
        // blank a "0": "ACME " is the code "ACME0"); a customer's key is
        // looked up without its padding, as the server compares it.
        QString chaveGravada = campoChave ? CortarCampo(linha, *campoChave) : QString();
        if (tipo.Produto()) chaveGravada = CodigoProdutoTxt(chaveGravada);
        const QString valorChave = SemBrancosAoFim(chaveGravada);
        std::vector<QVariant> valores(layout.Campos.size());
        for (size_t i = 0; i < layout.Campos.size(); ++i) {
          const TCampoTxt& campo = layout.Campos[i];
          QVariant v = valorDoCampo(colunas.value(campo.Coluna), CortarCampo(linha, campo));
          if (campo.Coluna == chave) v = chaveGravada;
          if (tipo.Produto() && campo.Coluna == QLatin1String("codigofornecedor") && !v.toString().isEmpty())
            v = SemBrancos(v.toString());
          valores[i] = v;
        }
        // A key added earlier in this file: written now (if it is still
        // pending) and found again.
        if (pendentes.contains(valorChave)) descarregar();
        if (!existentes.contains(valorChave) && gravadas.contains(valorChave)) {
          TConsulta q(&c);
          q.SetSQL(QStringLiteral("select recno from %1 where %2=:k order by recno limit 1").arg(tabela, chave));
          q.ParamByName(QStringLiteral("k")) = valorChave;
          q.Open();
          if (!q.Eof()) existentes.insert(valorChave, q.Fields(0).AsInteger());
        }
        const auto achado = existentes.constFind(valorChave);
        if (achado != existentes.constEnd()) {
          TConsulta upd(&c);
          upd.SetSQL(sqlAtualizar);
          for (int i = 0; i < int(layout.Campos.size()); ++i)
            upd.ParamByName(QStringLiteral("c%1").arg(i)) = valores[size_t(campoAtualizado[size_t(i)])];
          upd.ParamByName(QStringLiteral("r")) = *achado;
          e.Executar(upd, TCarimboFiscal::Registros(tabela, {*achado}));
        } else {
          QString linhaNova = QStringLiteral("(");
          for (size_t i = 0; i < campoDaColuna.size(); ++i) {
            if (i > 0) linhaNova += QLatin1Char(',');
            linhaNova += campoDaColuna[i] < 0 ? literalFixo[qsizetype(i)] : LiteralSql(valores[size_t(campoDaColuna[i])]);
          }
          linhaNova += QLatin1Char(')');
          if (!novas.isEmpty() && novas.size() + 1 + linhaNova.size() > tamanhoMaximo) descarregar();
          if (!novas.isEmpty()) novas += QLatin1Char(',');
          novas += linhaNova;
          pendentes.insert(valorChave, true);
        }
      }
      if (andamento) andamento(contados);
    }
    descarregar();
    e.Executar(QStringLiteral("delete from %1 where %2='' or %2 is null").arg(tabela, chave));
  });
  return contados;
}
