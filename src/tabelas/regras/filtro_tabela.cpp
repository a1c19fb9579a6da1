#include "tabelas/regras/filtro_tabela.h"

#include <QDate>

#include "platform/banco.h"
#include "shared/texto_like.h"

namespace {

using F = FormaFiltro;

std::vector<TPaginaFiltro> montarPaginasFiltro() {
  return {
      {"conta", "PgFinanceiro", "Financeiro", " Conta Corrente - ", SqlFiltro::SemOrdem,
       {{"FtCprTipo", "C=Conta ou I=Investimento", F::Igual, "tipo"},
        {"FtCprAtiva", "Ativa ( S / N )", F::Igual, "ativa", "S"},
        {"FtCprTipoFJ", "J=juridica F=fisica", F::Igual, "tipoinscricao"}}},
      {"cidade", "PgCidade", "Cidade", "Cidades - ", SqlFiltro::Ordenado,
       {{"FtCidadeCodigo", "Código", F::Prefixo, "cidadecodigo"},
        {"FtCidadeDescricao", "Descrição", F::Contem, "cidade"}}},
      {"ccustos", "PgPlanoConta", "Plano de Conta", "Plano de Contas - ", SqlFiltro::Ordenado,
       {{"FtPlanoConta", "Descrição", F::Contem, "descricao"}}},
      {"ccustop", "PgCentroResultado", "Centro de Resultado", "Centro de Resultado - ", SqlFiltro::Ordenado,
       {{"FtCentroResultado", "Descrição", F::Contem, "descricao"}}},
      {"sindicatocomunicacao", "PgComunicacao", "Comunicação", " Comunicação - ", SqlFiltro::Ordenado,
       {{"FtComunicacaoNumero", "Número", F::Prefixo, "numero"},
        {"FtComunicacaoAno", "Ano", F::Prefixo, "ano"},
        {"FtComunicacaoAssunto", "Assunto", F::Prefixo, "assunto"},
        {"FtComunicacaoImpresso", "Impresso", F::Prefixo, "impresso"},
        {"FtComunicacaoAutorizado", "Autorizado", F::Prefixo, "autorizado"},
        {"FtComunicacaoFuncionario", "Funcionário", F::Prefixo, "funcionario"},
        {"FtComunicacaoDataInicio", "Data Inicio", F::DataDesde, "data"},
        {"FtComunicacaoDataFim", "Data Fim", F::DataAte, "data"}}},
      {"intervencao", "PgIntervencao", "Intervenção", " Intervenção de Impressora Fiscal - ", SqlFiltro::Ordenado,
       {{"FtEprom", "Eprom", F::Prefixo, "EpromEtiqueta"},
        {"FtNumero", "Número", F::Prefixo, "numero"},
        {"FtSerie", "Série", F::Prefixo, "placa"},
        {"FtCliente", "Cliente", F::Prefixo, "cliente"},
        {"FtTecnicoResponsavel", "Técnico Responsável", F::Prefixo, "tecnico"},
        {"FtTecnicoExecutor", "Técnico Executor", F::Prefixo, "tecnicoexecutor"},
        {"FtLacre", "Lacre", F::Alternativas, "numero1;numero2;numero3;numero4;numero5;numero6"}}},
      {"cep", "PgCep", "CEP", " Tabela de CEP - ", SqlFiltro::Ordenado,
       {{"FtCep", "CEP", F::Prefixo, "cep"},
        {"FtUf", "UF", F::Igual, "uf"},
        {"FtCidade", "Cidade", F::Prefixo, "Cidade"},
        {"FtBairro", "Bairro", F::Prefixo, "Bairro"},
        {"FtLogradouro", "Logradouro", F::Prefixo, "Logradouro"}}},
      {"kit", "PgKit", "Kit", " Tabela de Kit - ", SqlFiltro::Ordenado,
       {{"EdCodigo", "Código do Kit", F::Prefixo, "KitCodigo"},
        {"EdDescricao", "Descrição do Kit", F::Prefixo, "Descricao"}}},
      {"sint60a", "PgSintegra", "Sintegra", "Arquivo Sintegra Tipo 60 A - ", SqlFiltro::SoComClausula,
       {{"EdEmpresa", "Empresa", F::Prefixo, "Empresa"},
        {"EdInicio", "Data Início ", F::DataDesde, "emissao"},
        {"EdFim", "Data Fim", F::DataAte, "emissao"}}},
  };
}

bool ehDataFiltro(FormaFiltro forma) {
  return forma == F::DataIgual || forma == F::DataDesde || forma == F::DataAte;
}

QString likeFiltro(const QString& coluna, const QString& antes, const QString& texto) {
  return coluna + QStringLiteral(" like '") + antes + EscaparSql(EscaparLike(texto)) + QStringLiteral("%'");
}

}  // namespace

const TPaginaFiltro* PaginaFiltro(const QString& tabela) {
  static const std::vector<TPaginaFiltro> paginas = montarPaginasFiltro();
  for (const TPaginaFiltro& p : paginas)
    if (tabela.compare(QLatin1String(p.Tabela), Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

bool CampoPreenchido(const TCampoFiltro& campo, const QString& texto) {
  if (ehDataFiltro(campo.Forma)) return texto.left(2).trimmed().toInt() > 0;
  if (campo.Forma == F::Marcado) return texto == QLatin1String("S");
  return !texto.isEmpty();
}

QString ClausulaFiltro(const TPaginaFiltro& pagina, const QStringList& textos, int* invalido) {
  if (invalido) *invalido = -1;
  QStringList condicoes;
  for (size_t i = 0; i < pagina.Campos.size(); ++i) {
    const TCampoFiltro& campo = pagina.Campos[i];
    const QString v = textos.value(int(i));
    if (!CampoPreenchido(campo, v)) continue;
    const QString coluna = QString::fromLatin1(campo.Coluna);
    switch (campo.Forma) {
      case F::Prefixo: condicoes << likeFiltro(coluna, QString(), v); break;
      case F::Contem: condicoes << likeFiltro(coluna, QStringLiteral("%"), v); break;
      case F::Igual: condicoes << coluna + QLatin1Char('=') + TextoSql(v); break;
      case F::Marcado: condicoes << coluna + QStringLiteral("<>''"); break;
      case F::Alternativas: {
        QStringList partes;
        for (const QString& c : coluna.split(QLatin1Char(';'))) partes << likeFiltro(c, QString(), v);
        condicoes << QLatin1Char('(') + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
        break;
      }
      case F::DataIgual:
      case F::DataDesde:
      case F::DataAte: {
        const QDate d = QDate::fromString(v.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
          if (invalido) *invalido = int(i);
          return QString();
        }
        const char* op = campo.Forma == F::DataIgual ? "=" : campo.Forma == F::DataDesde ? ">=" : "<=";
        condicoes << coluna + QLatin1String(op) + QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd")) +
                         QLatin1Char('\'');
        break;
      }
    }
  }
  return condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
}

QString SqlDoFiltro(const TPaginaFiltro& pagina, const QString& clausula, const QString& ordem) {
  if (pagina.Sql == SqlFiltro::SoComClausula && clausula.isEmpty()) return QString();
  QString sql = QStringLiteral("select * from ") + QLatin1String(pagina.Tabela) + QLatin1Char(' ') + clausula;
  if (pagina.Sql != SqlFiltro::SemOrdem && !ordem.isEmpty()) sql += QStringLiteral(" order by ") + ordem;
  return sql;
}

QString LegendaDoFiltro(const TPaginaFiltro& pagina, int linhas) {
  return QString::fromUtf8(pagina.Prefixo) + QString::number(linhas) + QStringLiteral(" Registro(s)");
}
