#include "fuel/dados/encerrante_dados.h"

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/rotinas_movimento.h"

namespace {

using ValoresEncerra = std::vector<std::pair<QString, QVariant>>;

TConsulta encerraConsulta(TConexao& c, const QString& sql, const ValoresEncerra& valores) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}

}  // namespace

std::vector<TEncerra> TEncerranteDados::Listar(const QString& resto, const ValoresEncerra& valores) {
  TConsulta q = encerraConsulta(m_rede, QStringLiteral("select * from encerra ") + resto, valores);
  std::vector<TEncerra> r;
  for (; !q.Eof(); q.Next()) {
    TEncerra e;
    e.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    e.Bomba = q.FieldByName(QStringLiteral("bomba")).AsString();
    e.Data = q.FieldByName(QStringLiteral("data")).AsDate();
    e.Funcionario = q.FieldByName(QStringLiteral("funcionario")).AsString();
    e.Tanque = q.FieldByName(QStringLiteral("tanque")).AsString();
    e.Material = q.FieldByName(QStringLiteral("material")).AsString();
    e.AtualizadoQuem = q.FieldByName(QStringLiteral("atualizadoquem")).AsString();
    e.AtualizadoDataHora = q.FieldByName(QStringLiteral("atualizadodatahora")).AsDateTime();
    e.FimLitrosReal = q.FieldByName(QStringLiteral("fimlitrosreal")).AsFloat();
    TContaEncerrante& c = e.Conta;
    c.InicioLitros = q.FieldByName(QStringLiteral("iniciolitros")).AsFloat();
    c.FimLitros = q.FieldByName(QStringLiteral("fimlitros")).AsFloat();
    c.TotalLitros = q.FieldByName(QStringLiteral("totallitros")).AsFloat();
    c.TotalValor = q.FieldByName(QStringLiteral("totalvalor")).AsFloat();
    c.TotalLitrosReal = q.FieldByName(QStringLiteral("totallitrosreal")).AsFloat();
    c.TotalValorReal = q.FieldByName(QStringLiteral("totalvalorreal")).AsFloat();
    c.DiferencaLitros = q.FieldByName(QStringLiteral("diferencalitros")).AsFloat();
    c.DiferencaValor = q.FieldByName(QStringLiteral("diferencavalor")).AsFloat();
    r.push_back(e);
  }
  return r;
}

TEncerranteDados::Bico TEncerranteDados::ConferirBico(const QString& bomba) {
  Bico b;
  const TConsulta q =
      encerraConsulta(m_rede, QStringLiteral("select tanque from bomba where nome=:n limit 1"), {{QStringLiteral("n"), bomba}});
  if (q.Eof()) {
    b.Erro = QStringLiteral(" Nome do Bico não existe !!!");
    return b;
  }
  b.Tanque = q.Fields(0).AsString();
  const TConsulta t = encerraConsulta(m_rede, QStringLiteral("select material from tanque where nome=:n limit 1"),
                                      {{QStringLiteral("n"), b.Tanque}});
  if (t.Eof())
    b.Erro = QStringLiteral(" Tanque [") + b.Tanque + QStringLiteral("] associado ao Bico não existe !!!");
  else
    b.Material = t.Fields(0).AsString();
  return b;
}

TEncerranteDados::Resultado TEncerranteDados::Gravar(TEncerra& e, const QString& quem, const QDateTime& agora) {
  m_detalhe.clear();
  if (e.Bomba.trimmed().isEmpty()) return Resultado::BicoVazio;
  Resultado resultado = Resultado::Gravado;
  RepetirEscrita([&] {
    m_detalhe.clear();
    EscritaRede escrita;
    TConexao& c = escrita.Conexao();
    TRotinasMovimento m(escrita, agora.date(), quem);
    const ValoresEncerra chave{{QStringLiteral("b"), e.Bomba},
                               {QStringLiteral("f"), e.Funcionario},
                               {QStringLiteral("d"), e.Data},
                               {QStringLiteral("r"), e.Recno}};
    if (!encerraConsulta(c,
                         QStringLiteral("select recno from encerra where bomba=:b and funcionario=:f and data=:d "
                                        "and recno<>:r limit 1"),
                         chave)
             .Eof()) {
      resultado = Resultado::Duplicado;
      return;
    }
    resultado = Resultado::Gravado;
    if (e.Data.isValid() && !e.Funcionario.trimmed().isEmpty()) {
      std::vector<TAbastecimentoEncerrante> abastecimentos;
      TConsulta a = encerraConsulta(c,
                                    QStringLiteral("select iniciolitros,fimlitros,totallitros,total,precolitro from "
                                                   "moviment where tipo='1' and bomba=:b and data=:d and funcionario=:f "
                                                   "order by iniciolitros,recno"),
                                    chave);
      for (; !a.Eof(); a.Next())
        abastecimentos.push_back({a.Fields(0).AsFloat(), a.Fields(1).AsFloat(), a.Fields(2).AsFloat(),
                                  a.Fields(3).AsFloat(), a.Fields(4).AsFloat()});
      // The opening: the real reading of the nozzle's latest closing before the day.
      const TConsulta anterior = encerraConsulta(
          c, QStringLiteral("select fimlitrosreal from encerra where bomba=:b and data<:d and fimlitrosreal>0 order by data desc,recno desc limit 1"),
          chave);
      const double abertura = anterior.Eof() ? 0 : anterior.Fields(0).AsFloat();
      // Every calibration of the nozzle that day.
      const TConsulta afere = encerraConsulta(
          c, QStringLiteral("select coalesce(sum(litros),0) from afere where bomba=:b and data>=:d and data<:ate"),
          {{QStringLiteral("b"), e.Bomba}, {QStringLiteral("d"), e.Data}, {QStringLiteral("ate"), e.Data.addDays(1)}});
      const double afericoes = afere.Fields(0).AsFloat();
      if (!abastecimentos.empty()) {
        e.Conta = CalculaEncerrante(abertura, afericoes, e.FimLitrosReal, abastecimentos);
      } else {
        // None of this attendant's: the nozzle's fuellings of the day under
        // other names are told, not closed as a day of zeros.
        TConsulta outros = encerraConsulta(
            c,
            QStringLiteral("select coalesce(funcionario,''),count(*),coalesce(sum(totallitros),0) from moviment where "
                           "tipo='1' and bomba=:b and data=:d group by coalesce(funcionario,'') order by 1"),
            chave);
        QStringList nomes;
        for (; !outros.Eof(); outros.Next()) {
          const QString nome = outros.Fields(0).AsString().trimmed();
          nomes << (nome.isEmpty() ? QStringLiteral("sem funcionário") : nome) + QStringLiteral(" (") +
                       QString::number(outros.Fields(1).AsInteger()) + QStringLiteral(" abastecimento(s), ") +
                       RotinasNumero::TextoAgrupado(outros.Fields(2).AsFloat(), 3, 15) + QStringLiteral(" L)");
        }
        if (!nomes.isEmpty()) {
          resultado = Resultado::AbastecimentoDeOutro;
          m_detalhe = QStringLiteral(", Não foi encontrado nenhuma Saída de Combustivel com essas Características. O "
                                     "bico [") +
                      e.Bomba + QStringLiteral("] tem neste dia abastecimentos de: ") + nomes.join(QStringLiteral(", ")) +
                      QStringLiteral(". O encerrante não foi gravado: informe o funcionário de cada um.");
          return;
        }
        resultado = Resultado::SemAbastecimento;
        m_detalhe = QStringLiteral(", Não foi encontrado nenhuma Saída de Combustivel com essas Características.");
        if (abertura > 0 && e.FimLitrosReal > abertura + afericoes) {
          const TConsulta preco = encerraConsulta(
              c, QStringLiteral("select preco from bomba where nome=:b limit 1"), {{QStringLiteral("b"), e.Bomba}});
          e.Conta = CalculaEncerrante(abertura, afericoes, e.FimLitrosReal, {}, preco.Eof() ? 0 : preco.Fields(0).AsFloat());
          resultado = Resultado::EncerranteSemAbastecimento;
          m_detalhe += QStringLiteral(" O encerrante do bico [") + e.Bomba + QStringLiteral("] andou ") +
                       RotinasNumero::TextoAgrupado(e.Conta.DiferencaLitros, 3, 15) +
                       QStringLiteral(" litros desde o último fechamento sem nenhum abastecimento registrado: a "
                                      "diferença foi gravada.");
        }
      }
    }
    e.AtualizadoDataHora = agora;
    e.AtualizadoQuem = quem;
    const TContaEncerrante& k = e.Conta;
    ValoresEncerra campos{{QStringLiteral("bomba"), e.Bomba},
                          {QStringLiteral("data"), e.Data.isValid() ? QVariant(e.Data) : QVariant()},
                          {QStringLiteral("funcionario"), e.Funcionario},
                          {QStringLiteral("iniciolitros"), k.InicioLitros},
                          {QStringLiteral("fimlitros"), k.FimLitros},
                          {QStringLiteral("totallitros"), k.TotalLitros},
                          {QStringLiteral("totalvalor"), k.TotalValor},
                          {QStringLiteral("fimlitrosreal"), e.FimLitrosReal},
                          {QStringLiteral("totallitrosreal"), k.TotalLitrosReal},
                          {QStringLiteral("totalvalorreal"), k.TotalValorReal},
                          {QStringLiteral("diferencalitros"), k.DiferencaLitros},
                          {QStringLiteral("diferencavalor"), k.DiferencaValor},
                          {QStringLiteral("atualizadodatahora"), agora},
                          {QStringLiteral("atualizadoquem"), quem},
                          {QStringLiteral("tanque"), e.Tanque},
                          {QStringLiteral("material"), e.Material}};
    // The duplicate is refused by the statement too: a closing saved by
    // another workstation meanwhile changes nothing here.
    const QString semOutro = QStringLiteral(
        " not exists (select 1 from (select recno from encerra where bomba=:cb and funcionario=:cf and data<=>:cd "
        "and recno<>:cr) outro)");
    const ValoresEncerra chaveSql{{QStringLiteral("cb"), e.Bomba},
                                  {QStringLiteral("cf"), e.Funcionario},
                                  {QStringLiteral("cd"), e.Data.isValid() ? QVariant(e.Data) : QVariant()},
                                  {QStringLiteral("cr"), e.Recno}};
    QStringList nomes, sets;
    for (const auto& [nome, valor] : campos) {
      nomes << nome;
      sets << nome + QStringLiteral("=:") + nome;
    }
    campos.insert(campos.end(), chaveSql.begin(), chaveSql.end());
    quint64 linhas = 0;
    if (e.Recno == 0) {
      linhas = m.Executar(QStringLiteral("insert into encerra (") + nomes.join(QLatin1Char(',')) +
                              QStringLiteral(") select :") + nomes.join(QStringLiteral(",:")) +
                              QStringLiteral(" from dual where") + semOutro,
                          campos);
      if (linhas) e.Recno = static_cast<qint64>(escrita.UltimoId());
    } else {
      campos.emplace_back(QStringLiteral("recno_encerra"), e.Recno);
      linhas = m.Executar(QStringLiteral("update encerra set ") + sets.join(QLatin1Char(',')) +
                              QStringLiteral(" where recno=:recno_encerra and") + semOutro,
                          campos);
      // No row changed: a duplicate saved meanwhile, or the same values again.
      if (!linhas && encerraConsulta(c,
                                     QStringLiteral("select 1 from encerra where bomba=:b and funcionario=:f and "
                                                    "data=:d and recno<>:r"),
                                     chave)
                         .Eof())
        linhas = 1;
    }
    if (!linhas) {
      resultado = Resultado::Duplicado;
      return;
    }
    // The real reading becomes the nozzle's totalizer once the closing is kept.
    if (e.FimLitrosReal > 0)
      m.Executar(QStringLiteral("update bomba set marcalitros=:m where nome=:b"),
                 {{QStringLiteral("m"), e.FimLitrosReal}, {QStringLiteral("b"), e.Bomba}});
    escrita.Confirmar();
  });
  return resultado;
}

void TEncerranteDados::Excluir(qint64 recno) {
  RepetirEscrita([&] {
    EscritaRede escrita;
    TRotinasMovimento m(escrita, QDate::currentDate(), QString());
    m.Executar(QStringLiteral("delete from encerra where recno=:r"), {{QStringLiteral("r"), recno}});
    escrita.Confirmar();
  });
}
