#include "tabelas/regras/arquivamento.h"

#include <map>

#include "platform/banco.h"

namespace {

QString dataArquivo(const QDate& d) {
  return QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

struct TipoArquivo {
  const char* Item;
  const char* Clausula;
};

const TipoArquivo kTiposMovimento[] = {
    {"Ordem de Serviço", "Tipo=0"},
    {"Venda", "Tipo=1"},
    {"Transportes", "Tipo='T'"},
    {"Frete", "Tipo='S'"},
    {"Compra", "Tipo=2"},
    {"Entrada Interna", "Tipo=4"},
    {"Saída Interna", "Tipo=5"},
    {"Pedido de Cliente", "Tipo=6"},
    {"Devolução do Cliente", "Tipo=7"},
    {"Devolução pro Fornecedor", "Tipo=8"},
    {"Pedido pro Fornecedor", "Tipo=9"},
    {"Nota Cancelada", "Tipo='C'"},
    {"Expedição", "Tipo='E'"},
};

QString clausulasArquivo(const QStringList& marcados, const std::vector<std::pair<const char*, const char*>>& tipos) {
  QStringList partes;
  for (const auto& [item, clausula] : tipos)
    if (marcados.contains(QString::fromUtf8(item))) partes << QString::fromLatin1(clausula);
  return partes.join(QStringLiteral(" or "));
}

}  // namespace

QStringList TiposArquivo(PaginaArquivo pagina) {
  switch (pagina) {
    case PaginaArquivo::Financeiro:
      return {QStringLiteral("Contas Pagas"), QStringLiteral("Contas Recebidas"), QStringLiteral("Comissões Pagas"),
              QStringLiteral("Apenas Conciliado")};
    case PaginaArquivo::Estoque: {
      QStringList l;
      for (const TipoArquivo& t : kTiposMovimento) l << QString::fromUtf8(t.Item);
      l.sort();
      return l;
    }
    case PaginaArquivo::Caixa:
      return {QStringLiteral("Movimento de Caixa")};
    case PaginaArquivo::Producao:
      return {QStringLiteral("Ordem de Produção")};
    case PaginaArquivo::Dental:
      return {QStringLiteral("Agenda Concluída"), QStringLiteral("Tratamentos"), QStringLiteral("Odontograma"),
              QStringLiteral("Laudo")};
  }
  return {};
}

namespace {

TPlanoArquivo planoArquivamento(PaginaArquivo pagina, bool trazer, const QStringList& marcados, const QDate& inicio,
                                const QDate& fim, const QString& empresa, const QDate& inicioDoPeriodo) {
  TPlanoArquivo p;
  p.Operacao = trazer ? QStringLiteral("Ativamento") : QStringLiteral("Arquivamento");
  // From the first day to the start of the day after the last.
  const QString d1 = dataArquivo(inicio), d2 = dataArquivo(fim.addDays(1));
  const QString daEmpresa = empresa.isEmpty() ? QString() : QStringLiteral(" and Empresa=") + TextoSql(empresa);
  const auto textos = [&p](const QString& inicio, const QString& fim, const QString& sucesso) {
    p.Inicio = inicio;
    p.Fim = fim;
    p.Sucesso = sucesso;
  };
  const auto passo = [&p](const QString& aviso, const char* ativo, const char* historico, bool paraAtivo) {
    p.Passos.push_back(
        {aviso, QLatin1String(paraAtivo ? historico : ativo), QLatin1String(paraAtivo ? ativo : historico)});
  };
  switch (pagina) {
    case PaginaArquivo::Financeiro: {
      const QString tipos = clausulasArquivo(
          marcados,
          trazer ? std::vector<std::pair<const char*, const char*>>{{"Contas Pagas", "(Tipo=3 or Tipo=1)"},
                                                                    {"Contas Recebidas", "(Tipo=4 or Tipo=2)"},
                                                                    {"Comissões Pagas", "(Tipo=6 or Tipo=5)"}}
                 : std::vector<std::pair<const char*, const char*>>{
                       {"Contas Pagas", "Tipo=3"}, {"Contas Recebidas", "Tipo=4"}, {"Comissões Pagas", "Tipo=6"}});
      if (tipos.isEmpty()) {
        p.Recusa = trazer ? QStringLiteral(
                                "Defina primeiro o tipo de dados a Trazer do "
                                "Histórico (Pagas, Recebidas, "
                                "Comissão), Operação Abortada !!!")
                          : QStringLiteral(
                                "Defina primeiro o tipo de dados a Enviar "
                                "para o Histórico (Pagas, Recebidas, "
                                "Comissão), Operação Abortada !!!");
        return p;
      }
      p.ColunaData = QStringLiteral("DataPagamento");
      if (trazer) {
        p.Condicao = QLatin1Char('(') + tipos + QStringLiteral(") and (DataPagamento>=") + d1 +
                     QStringLiteral(" and DataPagamento<") + d2 + QStringLiteral(" or DataPagamento is null)") +
                     daEmpresa;
        textos(QStringLiteral("Começo do Ativamento de Lançamentos de Contas Realizadas."),
               QStringLiteral("Fim do Ativamento de Lançamentos de Contas Realizadas."),
               QStringLiteral("Ativamento de Lançamentos de Contas Realizada com Sucesso !!!"));
        passo(QStringLiteral("Ativando Lançamento de Contas - 1/2 ( Não Interrompa !!! )"), "recpag", "hstconta", true);
      } else {
        p.Condicao = QLatin1Char('(') + tipos + QLatin1Char(')');
        if (marcados.contains(QStringLiteral("Apenas Conciliado")))
          p.Condicao += QStringLiteral(" and Conciliado='SIM'");
        p.Condicao +=
            QStringLiteral(" and DataPagamento>=") + d1 + QStringLiteral(" and DataPagamento<") + d2 + daEmpresa;
        textos(QStringLiteral("Começo do Arquivamento de Lançamentos de Contas Realizadas."),
               QStringLiteral("Fim do Arquivamento de Lançamentos de Contas Realizadas."),
               QStringLiteral("Arquivamento de Lançamentos de Contas Realizadas "
                              "com Sucesso !!!"));
        passo(QStringLiteral("Enviando Lançamento de Contas para Histórico - 1/2 "
                             "( Não Interrompa !!! )"),
              "recpag", "hstconta", false);
      }
      return p;
    }
    case PaginaArquivo::Estoque: {
      std::vector<std::pair<const char*, const char*>> tipos;
      for (const TipoArquivo& t : kTiposMovimento) tipos.emplace_back(t.Item, t.Clausula);
      const QString clausula = clausulasArquivo(marcados, tipos);
      if (clausula.isEmpty()) {
        p.Recusa = QStringLiteral(
            "Defina primeiro o tipo de dados (Venda, "
            "Compra, Pedido), Operação Abortada !!!");
        return p;
      }
      p.Condicao = QLatin1Char('(') + clausula + QStringLiteral(") and Data>=") + d1 + QStringLiteral(" and Data<") +
                   d2 + daEmpresa;
      const QString verbo = trazer ? QStringLiteral("Ativamento") : QStringLiteral("Arquivamento");
      textos(QStringLiteral("Começo do ") + verbo + QStringLiteral(" de Movimento de Estoque."),
             QStringLiteral("Fim do ") + verbo + QStringLiteral(" de Movimento de Estoque."),
             verbo + QStringLiteral(" de Movimento de Estoque Realizado com Sucesso !!!"));
      p.ColunaData = QStringLiteral("Data");
      const bool ordens = marcados.contains(QStringLiteral("Ordem de Serviço"));
      const bool documentos = clausula != QLatin1String("Tipo=0");
      if (ordens) {
        const QString aviso = trazer ? QStringLiteral("Ativando Ordem de Serviço ( Não Interrompa !!! )")
                                     : QStringLiteral(
                                           "Enviando Ordem de Serviço para Histórico ( "
                                           "Não Interrompa !!! )");
        passo(aviso, "os", "oshst", trazer);
        passo(aviso, "osdet", "osdethst", trazer);
      }
      if (documentos) {
        passo(trazer ? QStringLiteral("Enviando Cabeçalho da Venda Histórico "
                                      "para Ativo - 1/4 ( Não Interrompa !!! )")
                     : QStringLiteral("Enviando Cabeçalho da Venda para "
                                      "Histórico - 1/4 ( Não Interrompa !!! )"),
              "venda", "movihst", trazer);
        passo(trazer ? QStringLiteral("Enviando Detalhe da Venda Histórico para "
                                      "Ativo - 3/4 ( Não Interrompa !!! )")
                     : QStringLiteral("Enviando Detalhe da Venda para Histórico "
                                      "- 3/4 ( Não Interrompa !!! )"),
              "vendadet", "dethst", trazer);
      }
      // Documents archived under an older layout come back with what they have.
      for (TPassoArquivo& passo : p.Passos) passo.Tolerante = trazer;
      return p;
    }
    case PaginaArquivo::Caixa: {
      if (!marcados.contains(QStringLiteral("Movimento de Caixa"))) {
        p.Recusa = trazer ? QStringLiteral(
                                "Defina primeiro o tipo de dados para Trazer "
                                "do Histórico de Caixa, Operação "
                                "Abortada !!!")
                          : QStringLiteral(
                                "Defina primeiro o tipo de dados a Enviar "
                                "para o Histórico de Caixa, Operação "
                                "Abortada !!!");
        return p;
      }
      p.ColunaData = QStringLiteral("DataEmissao");
      p.Condicao = QStringLiteral("DataEmissao>=") + d1 + QStringLiteral(" and DataEmissao<") + d2 + daEmpresa;
      if (trazer) {
        textos(QStringLiteral("Começo do Ativamento de Movimento de Caixa."),
               QStringLiteral("Fim do Ativamento de Movimento de Caixa Histórico."),
               QStringLiteral("Ativamento de Movimento de Caixa Histórico Realizada "
                              "com Sucesso !!!"));
        passo(QStringLiteral("Ativando Movimento de Caixa - 1/2 ( Não Interrompa !!! )"), "caixa", "caixahst", true);
      } else {
        textos(QStringLiteral("Começo do Arquivamento de Movimento de Caixa."),
               QStringLiteral("Fim do Arquivamento de Movimento de Caixa."),
               QStringLiteral("Arquivamento de Movimento de Caixa Realizada com Sucesso !!!"));
        passo(QStringLiteral("Enviando Movimento de Caixa para Histórico - 1/2 ( "
                             "Não Interrompa !!! )"),
              "caixa", "caixahst", false);
      }
      return p;
    }
    case PaginaArquivo::Producao: {
      // Orders of kind Z dated in the period; their raw materials and process
      // steps go with them, matched by number (and company, when they have one).
      p.ColunaData = QStringLiteral("Data");
      p.Condicao = QStringLiteral("Tipo='Z' and Data>=") + d1 + QStringLiteral(" and Data<") + d2 + daEmpresa;
      const char* cabecalho = trazer ? "prodhst" : "producao";
      const QString daOrdem = QStringLiteral("o.Tipo='Z' and o.Data>=") + d1 + QStringLiteral(" and o.Data<") + d2 +
                              (empresa.isEmpty() ? QString() : QStringLiteral(" and o.Empresa=") + TextoSql(empresa));
      const auto linhas = [&](const char* tabela) {
        return QStringLiteral("exists (select 1 from ") + QLatin1String(cabecalho) +
               QStringLiteral(" o where o.Numero=") + QLatin1String(tabela) +
               QStringLiteral(".Numero and (o.Empresa=") + QLatin1String(tabela) + QStringLiteral(".Empresa or ") +
               QLatin1String(tabela) + QStringLiteral(".Empresa is null) and ") + daOrdem + QLatin1Char(')');
      };
      const QString verbo = trazer ? QStringLiteral("Ativamento Ordem de Produção - ")
                                   : QStringLiteral("Arquivando Ordem de Produção - ");
      const auto filhos = [&](const char* ativo, const char* historico) {
        passo(verbo + QStringLiteral("1/3 ( Não Interrompa !!! )"), ativo, historico, trazer);
        p.Passos.back().Condicao = linhas(trazer ? historico : ativo);
        p.Passos.back().PeloCabecalho = true;
      };
      filhos("matprima", "matphst");
      filhos("processo", "prochst");
      passo(verbo + QStringLiteral("2/3 ( Não Interrompa !!! )"), "produtos", "prodthst", trazer);
      passo(verbo + QStringLiteral("3/3 ( Não Interrompa !!! )"), "producao", "prodhst", trazer);
      if (trazer)
        textos(QStringLiteral("Começo do Ativamento de Ordem de Produção."),
               QStringLiteral("Fim do Ativamento de Produção."),
               QStringLiteral("Ativamento de Produção Realizada com Sucesso !!!"));
      else
        textos(QStringLiteral("Começo do Arquivamento de Ordem de Produção."),
               QStringLiteral("Fim do Arquivamento de Produção."),
               QStringLiteral("Arquivamento de Produção Realizada com Sucesso !!!"));
      return p;
    }
    case PaginaArquivo::Dental: {
      const bool agenda = marcados.contains(QStringLiteral("Agenda Concluída"));
      // The kinds of record ticked, on the columns of `o` ("" or "o.").
      const auto tiposCom = [&marcados](const QString& o) {
        QStringList t;
        for (const auto& [item, tipo] :
             {std::pair{"Tratamentos", '2'}, std::pair{"Odontograma", '3'}, std::pair{"Laudo", '4'}})
          if (marcados.contains(QString::fromUtf8(item)))
            t << QLatin1Char('(') + o + QStringLiteral("Tipo=") + QLatin1Char(tipo) + QLatin1Char(')');
        return t.join(QStringLiteral(" or "));
      };
      const QString tipos = tiposCom(QString());
      if (!agenda && tipos.isEmpty()) {
        p.Recusa = QStringLiteral(
            "Defina primeiro o tipo de dados a Arquivar "
            "(Agenda, Tratamento, Laudo ou "
            "Odontograma), Operação Abortada !!!");
        return p;
      }
      // The appointments of the period's days, from 00:00:01 of the first
      // day (its first second is left out) to 23:59:59 of the last; a later
      // slice of the period starts at its own day's first second.
      const bool primeiraFatia = !inicioDoPeriodo.isValid() || inicio <= inicioDoPeriodo;
      const QString t1 = QLatin1Char('\'') + inicio.toString(QStringLiteral("yyyy-MM-dd")) +
                         (primeiraFatia ? QStringLiteral(" 00:00:01'") : QStringLiteral(" 00:00:00'"));
      const QString t2 = QLatin1Char('\'') + fim.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59'");
      const QString naAgenda = QStringLiteral("Data>=") + t1 + QStringLiteral(" and Data<=") + t2;
      if (agenda) {
        // Live, one table a weekday (dayofweek: Sunday is 1).
        const char* const dias[] = {"domingo", "segunda", "terca", "quarta", "quinta", "sexta", "sabado"};
        for (int k = 0; k < 7; ++k) {
          passo(trazer ? QStringLiteral("Ativando Agenda - %1/7 ( Não Interrompa !!! )").arg(k + 1)
                       : QStringLiteral("Arquivando Agenda - ") + QLatin1String(dias[k]) +
                             QStringLiteral(" ( Não Interrompa !!! )"),
                dias[k], "agnhst", trazer);
          p.Passos.back().Condicao =
              trazer ? naAgenda + QStringLiteral(" and dayofweek(data)=") + QString::number(k + 1) : naAgenda;
          p.Passos.back().SoComLinhas = !trazer;
        }
        p.Condicao = naAgenda;
        if (trazer)
          textos(QStringLiteral("Começo do Ativamento de Agendamento."),
                 QStringLiteral("Fim do Ativamento de Agendamento."),
                 QStringLiteral("Ativamento de Agendamento Concluído com Sucesso!!!"));
        else
          textos(QStringLiteral("Começo do Arquivamento de Agendamento."),
                 QStringLiteral("Fim do Arquivamento de Agendamento."),
                 QStringLiteral("Arquivamento de Agendamento Concluído com Sucesso!!!"));
        // The agenda is a part of its own, logged and told whatever follows.
        p.Partes.push_back({p.Operacao, p.Condicao, p.Inicio, p.Fim, p.Sucesso});
      }
      p.ColunaData = QStringLiteral("Data");
      p.SoAgenda = tipos.isEmpty();
      if (tipos.isEmpty()) return p;
      // Treatments, odontograms and reports: their tooth lines and images
      // go with them by number.
      const auto registros = [&](const QString& o) {
        QString c = QLatin1Char('(') + tiposCom(o) + QStringLiteral(") and ") + o + QStringLiteral("Data>=") + d1 +
                    QStringLiteral(" and ") + o + QStringLiteral("Data<") + d2;
        if (!trazer)
          c += QStringLiteral(" and ") + o + QStringLiteral("conclusao>=") + t1 + QStringLiteral(" and ") + o +
               QStringLiteral("conclusao<=") + t2;
        if (!empresa.isEmpty()) c += QStringLiteral(" and ") + o + QStringLiteral("Empresa=") + TextoSql(empresa);
        return c;
      };
      const QString cabecalho = trazer ? QStringLiteral("radioghst") : QStringLiteral("radiog");
      const QString doCabecalho = registros(QStringLiteral("o."));
      const QString verbo =
          trazer ? QStringLiteral("Artivamento Tratamento - ") : QStringLiteral("Arquivando Tratamento - ");
      for (const auto& [ativo, historico] :
           {std::pair{"radiogdt", "radiogdthst"}, std::pair{"fotorad", "fotoradhst"}}) {
        passo(verbo + QStringLiteral("1/2 ( Não Interrompa !!! )"), ativo, historico, trazer);
        const QString linhas = QLatin1String(trazer ? historico : ativo);
        p.Passos.back().Condicao = QStringLiteral("exists (select 1 from ") + cabecalho +
                                   QStringLiteral(" o where o.Numero=") + linhas + QStringLiteral(".Numero and ") +
                                   doCabecalho + QLatin1Char(')');
        p.Passos.back().PeloCabecalho = true;
      }
      passo(verbo + QStringLiteral("2/2 ( Não Interrompa !!! )"), "radiog", "radioghst", trazer);
      p.Passos.back().Condicao = registros(QString());
      p.Condicao = registros(QString());
      if (trazer) {
        p.Operacao = QStringLiteral("Artivamento");
        textos(QStringLiteral("Começo do Artivamento de Tratamento."),
               QStringLiteral("Fim do Artivamento de Tratamento."),
               QStringLiteral("Artivamento de Tratamento Concluído com Sucesso !!!"));
      } else {
        textos(QStringLiteral("Começo do Arquivamento de Tratamento."),
               QStringLiteral("Fim do Arquivamento de Tratamento."),
               QStringLiteral("Arquivamento de Tratamento Concluído com Sucesso!!!"));
      }
      if (!p.Partes.empty()) p.Partes.push_back({p.Operacao, p.Condicao, p.Inicio, p.Fim, p.Sucesso});
      return p;
    }
  }
  return p;
}

}  // namespace

TPlanoArquivo PlanoArquivamento(PaginaArquivo pagina, bool trazer, const QStringList& marcados, const QDate& inicio,
                                const QDate& fim, const QString& empresa, const QDate& inicioDoPeriodo) {
  TPlanoArquivo p = planoArquivamento(pagina, trazer, marcados, inicio, fim, empresa, inicioDoPeriodo);
  if (p.Recusa.isEmpty() && p.Partes.empty()) p.Partes.push_back({p.Operacao, p.Condicao, p.Inicio, p.Fim, p.Sucesso});
  return p;
}

std::vector<TFatiaArquivo> FatiasDoPeriodo(const QDate& inicio, const QDate& fim,
                                           const std::vector<std::pair<QDate, qint64>>& porDia, qint64 limite) {
  std::map<QDate, qint64> dias;
  for (const auto& [dia, linhas] : porDia)
    if (dia >= inicio && dia <= fim) dias[dia] += linhas;
  std::vector<TFatiaArquivo> fatias;
  QDate comeco = inicio;
  qint64 acumuladas = 0;
  for (const auto& [dia, linhas] : dias) {
    // This day would overfill the slice: the slice ends the day before.
    if (acumuladas > 0 && acumuladas + linhas > limite) {
      fatias.push_back({comeco, dia.addDays(-1)});
      comeco = dia;
      acumuladas = 0;
    }
    acumuladas += linhas;
  }
  fatias.push_back({comeco, fim});
  return fatias;
}
