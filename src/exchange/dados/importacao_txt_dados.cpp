#include "exchange/dados/importacao_txt_dados.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <map>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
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
    // layout's and the defaults'.
    QStringList colunasNovas;
    for (const auto& [coluna, valor] : tipo.Padroes) colunasNovas << QString::fromLatin1(coluna);
    for (const TCampoTxt& campo : layout.Campos)
      if (!colunasNovas.contains(campo.Coluna)) colunasNovas << campo.Coluna;
    std::vector<std::map<QString, QVariant>> novas;
    QHash<QString, bool> pendentes;
    const auto descarregar = [&] {
      constexpr size_t kPorComando = 200;
      for (size_t inicio = 0; inicio < novas.size(); inicio += kPorComando) {
        TConsulta ins(&c);
        QStringList grupos;
        std::vector<std::pair<QString, QVariant>> valores;
        for (size_t i = inicio; i < std::min(novas.size(), inicio + kPorComando); ++i) {
          QStringList marcas;
          for (const QString& col : colunasNovas) {
            valores.emplace_back(QStringLiteral("v%1").arg(valores.size()), novas[i].at(col));
            marcas << QLatin1Char(':') + valores.back().first;
          }
          grupos << QLatin1Char('(') + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        ins.SetSQL(QStringLiteral("insert into %1 (%2) values ").arg(tabela, colunasNovas.join(QLatin1Char(','))) +
                   grupos.join(QLatin1Char(',')));
        for (const auto& [nome, valor] : valores) ins.ParamByName(nome) = valor;
        e.Executar(ins, TCarimboFiscal::Inseridos(tabela));
      }
      for (auto it = pendentes.constBegin(); it != pendentes.constEnd(); ++it) gravadas.insert(it.key());
      novas.clear();
      pendentes.clear();
    };
    QString sqlAtualizar;
    {
      QStringList sets;
      for (int i = 0; i < int(layout.Campos.size()); ++i) sets << layout.Campos[size_t(i)].Coluna + QStringLiteral("=:c%1").arg(i);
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
        std::map<QString, QVariant> valores;
        for (const TCampoTxt& campo : layout.Campos) {
          QVariant v = valorDoCampo(colunas.value(campo.Coluna), CortarCampo(linha, campo));
          if (campo.Coluna == chave) v = chaveGravada;
          if (tipo.Produto() && campo.Coluna == QLatin1String("codigofornecedor") && !v.toString().isEmpty())
            v = SemBrancos(v.toString());
          valores[campo.Coluna] = v;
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
            upd.ParamByName(QStringLiteral("c%1").arg(i)) = valores[layout.Campos[size_t(i)].Coluna];
          upd.ParamByName(QStringLiteral("r")) = *achado;
          e.Executar(upd, TCarimboFiscal::Registros(tabela, {*achado}));
        } else {
          std::map<QString, QVariant> nova;
          for (const auto& [coluna, valor] : tipo.Padroes) nova[QString::fromLatin1(coluna)] = QString::fromLatin1(valor);
          for (const auto& [coluna, valor] : valores) nova[coluna] = valor;
          for (const QString& col : colunasNovas)
            if (!nova.count(col)) nova[col] = QVariant();
          novas.push_back(std::move(nova));
          pendentes.insert(valorChave, true);
          if (novas.size() >= 200) descarregar();
        }
      }
      if (andamento) andamento(contados);
    }
    descarregar();
    e.Executar(QStringLiteral("delete from %1 where %2='' or %2 is null").arg(tabela, chave));
  });
  return contados;
}
