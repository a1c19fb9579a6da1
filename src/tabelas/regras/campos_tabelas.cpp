#include "tabelas/regras/campos_tabelas.h"

#include <QHash>

#include "shared/rotinas_texto.h"

namespace {

// "tabela.coluna" in lower case for each shared rule.
const char* const kBrancoNaoCampos[] = {"ccustop.descricao", "ccustos.descricao", "conta.clienteconta", "banco.codigo",
                                        "formapag.descricao"};
const char* const kMaiusculasCampos[] = {
    "ccustop.master", "ccustop.ativo", "ccustos.ativo", "conta.nomebanco", "conta.tipo", "conta.ativa",
    "conta.tipoinscricao", "conta.aceite", "conta.cip", "banco.descricao", "estado.codigo", "estado.descricao",
    "bordero.empresa", "titulo01.descricao", "titulo02.descricao", "titulo03.descricao", "titulo04.descricao",
    "titulo05.descricao", "titulo06.descricao", "titulo07.descricao", "titulo08.descricao", "titulo09.descricao",
    "titulo10.descricao", "titulo11.descricao", "titulo12.descricao", "indica.indicacao", "atividad.atividade",
    "mesas.garcompadrao", "mesas.fumante", "mesas.cobrarservicos", "motivo.descricao", "convenio.planosaude",
    "convenio.tabelaprocedimento", "convenio.indicerelacionado", "procede.descricao", "kitprima.codigoproduto",
    "sint60a.empresa", "situacao.situacao", "convenious.planosaude", "funcao.descricao", "examesa.exame",
    "servicosa.servico", "categoria.categoria", "categoria.feriado", "categoria.vesperaferiado", "promocao.promocao",
    "promocao.ativo", "promocao.feriado", "promocao.vesperaferiado", "ciente.descricao", "priori.prioridade",
    "bairro.bairro", "rateio.secundario", "rateio.empresa", "rateio.principalratiar", "rateio.secundarioratiar",
    "cep.uf", "cep.cidade", "cep.bairro", "cep.logradouro", "prodativ.atividade", "transpor.nome",
    "transpor.endereco", "transpor.municipio", "transpor.uf", "transpor.uf2", "formapag.codigoformapagamento",
    "formapag.avista", "formapag.promocao", "formapag.revenda", "formapag.promocaorevenda", "formapag.exibirinternet",
    "natureza.descricao", "icatividade.visivel", "icatividade.ativo", "unidade.descricao", "unidade.relacao",
    "unidade.unidade", "tributo.descricao", "tributo.codigofiscal", "kit.kitcodigo", "kit.codigoproduto",
    "kit.descricao", "subgrupo.descricao", "grupo.descricao", "versao.nomeresumido", "destino.destino",
    "cursoaudio.visivel", "operador.operador", "tabocor.ocorrencia", "maquina.maquina", "tipoimp.financeiro",
    "carro.carro", "tipvidro.vidro", "sindicatodespesa.associado", "bomba.tanque", "bomba.status", "afere.bomba",
    "curriculo.emailenviado", "cidade.cidade", "tribpiscofins.isento"};
const char* const kSemApostrofoCampos[] = {"tipocli.tipo"};
const char* const kFirstUpperCampos[] = {"setor.descricao", "departamento.descricao", "master.descricao",
                                         "estoquepreco.descricao"};
const char* const kSomenteF3Campos[] = {"clidesc.fantasia"};
const char* const kSomenteLeituraCampos[] = {
    "bordero.cliente", "bordero.documento", "bordero.dataemissao", "bordero.datavencimento", "bordero.plano",
    "bordero.datapagamento", "bordero.ocorrencia", "agnhst.dentista", "agnhst.atendente", "agnhst.data",
    "agnhst.paciente", "agnhst.motivo", "agnhst.telefone", "agnhst.servico", "agnhst.retorno",
    "agnhst.datahoraconfirmado", "agnhst.datahorachegada", "agnhst.datahoraatendimento", "agnhst.datahoraconclusao",
    "agnhst.quemgerou", "agnhst.quemmarcou", "agnhst.quemconfirmou", "agnhst.quemconfirmouchegada",
    "agnhst.queminiciouatendimento", "agnhst.quemfezconclusao", "agnhst.datahoragerou", "agnhst.datahoramarcou",
    "agnhst.observacao"};
const char* const kExigeListaCampos[] = {
    "convenio.tipo", "convenio.regrafaturamento", "categoria.diasemana", "promocao.diasemana",
    "formapag.tefredecartao", "icatividade.tipoatividade", "icatividade.periodicidade", "kit.tipopreco",
    "versao.so", "versao.local", "bugs.modulo", "sindicatodocumento.modelo", "sindicatodocumento.tipo",
    "perfilbase.tipo", "perfilbase.modulo", "certificacaopergunta.versao", "kelvarperfil.ativo",
    "certificacaoperguntasubjetiva.tipo"};

const QHash<QString, RegraCampo>& regrasCamposTabelas() {
  static const QHash<QString, RegraCampo> regras = [] {
    QHash<QString, RegraCampo> r;
    const auto por = [&r](const auto& campos, RegraCampo regra) {
      for (const char* c : campos) r.insert(QString::fromLatin1(c), regra);
    };
    por(kMaiusculasCampos, RegraCampo::Maiusculas);
    por(kBrancoNaoCampos, RegraCampo::BrancoNao);
    por(kSemApostrofoCampos, RegraCampo::SemApostrofo);
    por(kFirstUpperCampos, RegraCampo::FirstUpper);
    por(kSomenteF3Campos, RegraCampo::SomenteF3);
    por(kSomenteLeituraCampos, RegraCampo::SomenteLeitura);
    por(kExigeListaCampos, RegraCampo::ExigeLista);
    return r;
  }();
  return regras;
}

QString chaveCampoTabelas(const QString& tabela, const QString& coluna) {
  return tabela.toLower() + QLatin1Char('.') + coluna.toLower();
}

}  // namespace

RegraCampo RegraDoCampo(const QString& tabela, const QString& coluna) {
  return regrasCamposTabelas().value(chaveCampoTabelas(tabela, coluna), RegraCampo::Nenhuma);
}

TValorCampo AplicarRegraCampo(RegraCampo regra, const QString& texto, const QString& rotulo, const QStringList& lista,
                              const QString& apelido) {
  const QString apostrofo = apelido + QStringLiteral(", não é permitido utilização de Apóstrofo !!!");
  switch (regra) {
    case RegraCampo::Nenhuma: return {true, texto, {}};
    case RegraCampo::BrancoNao:
      if (texto.trimmed().isEmpty()) return {false, {}, rotulo + QStringLiteral(" não Pode Ficar em Branco !!!")};
      return {true, RotinasTexto::TextoMaiusculo(texto), {}};
    case RegraCampo::Maiusculas:
      if (texto.contains(QLatin1Char('\''))) return {false, {}, apostrofo};
      return {true, RotinasTexto::TextoMaiusculo(texto), {}};
    case RegraCampo::SemApostrofo:
      if (texto.contains(QLatin1Char('\''))) return {false, {}, apostrofo};
      return {true, texto, {}};
    case RegraCampo::FirstUpper:
      if (texto.contains(QLatin1Char('\''))) return {false, {}, apostrofo};
      return {true, RotinasTexto::PrimeiraMaiuscula(texto).simplified(), {}};
    case RegraCampo::SomenteF3:
      return {false, {}, apelido + QStringLiteral(", este campo só pode ser alterado por F3 !!!")};
    case RegraCampo::SomenteLeitura:
      return {false, {}, apelido + QStringLiteral(" os campos em cinza não podem ser alterados !!!")};
    case RegraCampo::ExigeLista: {
      // A whole entry of the list, in any letter case; empty clears it.
      if (texto.trimmed().isEmpty()) return {true, QString(), {}};
      const QString typed = RotinasTexto::TextoMaiusculo(texto);
      for (const QString& e : lista)
        if (RotinasTexto::TextoMaiusculo(e) == typed) return {true, e, {}};
      return {false, {},
              apelido + QStringLiteral(" [") + texto +
                  QStringLiteral("] está incorreto, esse campo só pode ser alterado clicando e escolhendo entre as "
                                 "opções disponíveis !!!")};
    }
  }
  return {true, texto, {}};
}

bool DentroDe(const QString& texto, const QString& literal) { return !texto.isEmpty() && literal.contains(texto); }

std::optional<TRecusaLinha> ConferirLinha(const QString& tabela, const ValorDaLinha& valor,
                                          const LocalizarValor& localizar, const QString& apelido) {
  const QString t = tabela.toLower();
  const auto recusa = [&apelido](const char* coluna, const QString& texto) {
    return TRecusaLinha{QString::fromLatin1(coluna), apelido + texto, false};
  };
  const auto existe = [&localizar](const char* tabela, const char* coluna, const QString& v) {
    return !localizar(QLatin1String(tabela), QLatin1String(coluna), {QLatin1String(coluna)}, {v}).isNull();
  };
  // Another row holds the same values (the row itself may be saved again).
  const auto repetida = [&](const QStringList& colunas) {
    QStringList valores;
    for (const QString& c : colunas) valores << valor(c);
    const QString recno = localizar(t, QStringLiteral("recno"), colunas, valores);
    return !recno.isNull() && recno != valor(QStringLiteral("recno"));
  };
  const QString apostrofo = QStringLiteral("'");
  if (t == QLatin1String("formapag")) {
    const QString descricao = valor(QStringLiteral("descricao"));
    if (descricao.contains(apostrofo))
      return recusa("descricao", QStringLiteral(", não é permitido Apóstrofo na Forma de Pagamento !!!"));
    if (!descricao.isEmpty() && QStringLiteral("repique,contra vale").contains(descricao.toLower()))
      return recusa("descricao", QStringLiteral(", esta forma de pagamento é uma palavra resenvada do melvora não pode "
                                                "ser utilizada !!!"));
    if (descricao.isEmpty())
      return recusa("descricao", QStringLiteral(", Não é permitido Gravar Registros em branco !!!"));
    for (const char* c : {"avista", "promocao", "revenda", "promocaorevenda"}) {
      const QString v = valor(QLatin1String(c));
      if (!v.isEmpty() && !DentroDe(v, QStringLiteral("S N")))
        return recusa(c, QStringLiteral(", Esse Campo deve ser Preenchido com (S)Sim ou (N)Não !!! para definir quais "
                                        "os preços que podem ser Praticados com a Forma de Pagamento Correspondente "
                                        "!!!"));
    }
    const QString conta = valor(QStringLiteral("clienteconta"));
    if (!conta.isEmpty() && !existe("conta", "clienteconta", conta))
      return recusa("clienteconta", QStringLiteral(", Conta Corrente não Existe. Verifique !!!"));
  } else if (t == QLatin1String("conta")) {
    if (valor(QStringLiteral("clienteconta")).contains(apostrofo))
      return recusa("clienteconta", QStringLiteral(", não é permitido apóstrofo no nome da Conta !!!"));
    const QString ativa = valor(QStringLiteral("ativa"));
    if (!ativa.isEmpty() && !DentroDe(ativa, QStringLiteral("SN ")))
      return recusa("ativa", QStringLiteral(" ativa só pode ser preenchido com (S ou N) !!!"));
    if (!DentroDe(valor(QStringLiteral("tipo")), QStringLiteral("ICS ")))
      return recusa("tipo", QStringLiteral(", use Tipo (C = conta comum , I = investimentos S = sigilosa !!!"));
    const QString inscricao = valor(QStringLiteral("tipoinscricao"));
    if (!inscricao.isEmpty() && !DentroDe(inscricao, QStringLiteral("FJ")))
      return recusa("tipoinscricao",
                    QStringLiteral(", use tipo de inscrição só pode ser (J=Juridica ou F=Física)."));
    const QString banco = valor(QStringLiteral("nomebanco"));
    if (!banco.isEmpty() && !existe("banco", "descricao", banco))
      return recusa("nomebanco", QStringLiteral(", Nome do Banco não Cadastrado, Verifique na Tabela de Bancos."));
  } else if (t == QLatin1String("estoquepreco")) {
    // A price table's heading row.
    const QString codigo = valor(QStringLiteral("tabelacodigo")).trimmed();
    const auto erro = [&](const char* coluna, const QString& texto) {
      TRecusaLinha r = recusa(coluna, texto);
      r.Erro = true;
      return r;
    };
    if (codigo.isEmpty()) return erro("tabelacodigo", QStringLiteral(", código da tabela não pode ficar em branco !!!"));
    if (codigo.toLongLong() < 0) return erro("tabelacodigo", QStringLiteral(", código da tabela não pode ser < 0 !!!"));
    if (valor(QStringLiteral("descricao")).trimmed().isEmpty())
      return erro("descricao", QStringLiteral(", descrição não pode ficar em branco !!!"));
  } else if (t == QLatin1String("auxestoquepreco")) {
    // An item of a price table.
    const QString codigo = valor(QStringLiteral("codigo"));
    if (!existe("estoque", "codigo", codigo)) {
      TRecusaLinha r = recusa("codigo", QStringLiteral(", código de produto não encontrado, verifique !!!"));
      r.Erro = true;
      return r;
    }
    if (valor(QStringLiteral("preco")).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() <= 0)
      return recusa("preco", QStringLiteral(", valor do código [") + codigo +
                                 QStringLiteral("] não pode ser menor ou igual a zero !!!"));
    QStringList valores = {valor(QStringLiteral("tabelacodigo")), codigo};
    const QString recno = localizar(QStringLiteral("estoquepreco"), QStringLiteral("recno"),
                                    {QStringLiteral("tabelacodigo"), QStringLiteral("codigo")}, valores);
    if (!recno.isNull() && recno != valor(QStringLiteral("recno"))) {
      TRecusaLinha r = recusa("codigo", QStringLiteral(", código já [") + codigo + QStringLiteral("] cadastrado, verifique !!!"));
      r.Erro = true;
      return r;
    }
  } else if (t == QLatin1String("banco")) {
    const QString nome = valor(QStringLiteral("descricao"));
    if (nome.contains(apostrofo)) return recusa("", QStringLiteral(", não é permitido Apóstrofo no Nome do Banco !!!"));
    if (nome.isEmpty()) return recusa("", QStringLiteral(", Nome do Banco não pode Ficar em Branco, Verifique !!!"));
  } else if (t == QLatin1String("ccustos") || t == QLatin1String("ccustop")) {
    const bool principal = t == QLatin1String("ccustop");
    const QString descricao = valor(QStringLiteral("descricao")), empresa = valor(QStringLiteral("empresa"));
    const auto empresaNaoCadastrada = [&]() -> std::optional<TRecusaLinha> {
      if (!empresa.isEmpty() && !existe("empresa", "descricao", empresa))
        return recusa("empresa", QStringLiteral(", empresa não cadastrada, verifique !!!"));
      return std::nullopt;
    };
    const QString ativo = QStringLiteral(", ativo só pode ser (S=sim) ou (N=não) !!!");
    const QStringList par = {QStringLiteral("descricao"), QStringLiteral("empresa")};
    if (!principal) {
      if (descricao.contains(apostrofo))
        return recusa("", QStringLiteral(", não é permitido apóstrofo no nome do Centro de Custo !!!"));
      if (!DentroDe(valor(QStringLiteral("tipox")), QStringLiteral("RDA")))
        return recusa("", QStringLiteral(", o tipo só pode ser R=Receita D=Despesa ou A=Ambos !!!"));
      if (!DentroDe(valor(QStringLiteral("ativo")), QStringLiteral(" SN"))) return recusa("ativo", ativo);
      if (auto r = empresaNaoCadastrada()) return r;
      if (repetida(par))
        return recusa("descricao", QStringLiteral(", já existe um plano de conta com essa descrição, verifique !!!"));
    } else {
      if (auto r = empresaNaoCadastrada()) return r;
      if (descricao.isEmpty()) return recusa("descricao", QStringLiteral(", não pode ficar em branco !!!"));
      if (repetida(par))
        return recusa("descricao",
                      QStringLiteral(", já existe um centro de resultado com essa descrição, verifique !!!"));
      if (descricao.contains(apostrofo))
        return recusa("descricao", QStringLiteral(", não é permitido apóstrofo no nome do centro de resultado !!!"));
      if (!DentroDe(valor(QStringLiteral("tipox")), QStringLiteral("RDA")))
        return recusa("tipox", QStringLiteral(", o tipo só pode ser (R=Receita D=Despesa ou A=Ambos)!!!"));
      const QString master = valor(QStringLiteral("master"));
      if (!master.isEmpty() && !existe("master", "descricao", master))
        return recusa("master", QStringLiteral(", master não encontrado, verifique !!!"));
      if (!DentroDe(valor(QStringLiteral("ativo")), QStringLiteral(" SN"))) return recusa("ativo", ativo);
    }
  }
  return std::nullopt;
}

const char* ColunaDoGrupo(const QString& tabela) {
  return tabela.compare(QLatin1String("estoquepreco"), Qt::CaseInsensitive) == 0 ? "tabelacodigo" : "";
}

const TChaveTabela* ChaveDaTabela(const QString& tabela) {
  static const TChaveTabela chaves[] = {
      {"formapag", "descricao", {{"recpag", "FormaPagamento"}, {"hstconta", "FormaPagamento"}, {"cliente", "FormaPagamento"}},
       {{"recpag", "formapagamento", "Impossível Excluir. Registro Usado em {} !!!", LugarExclusao::Lancamento}}},
      {"tributo", "CODIGO",
       {{"estoque", "Tributaria"}, {"vendadet", "SitTrib"}, {"dethst", "SitTrib"}, {"osdet", "SitTrib"},
        {"osdethst", "SitTrib"}}},
      {"natureza", "codigo",
       {{"venda", "natureza"}, {"vendadet", "natureza"}, {"estoque", "natureza"}, {"os", "natureza"},
        {"osdet", "natureza"}}},
      {"unidade", "DESCRICAO",
       {{"unidade", "Unidade"}, {"estoque", "Unidade"}, {"vendadet", "Unidade"}, {"dethst", "Unidade"},
        {"osdet", "Unidade"}, {"osdethst", "Unidade"}},
       {{"vendadet", "unidade", ", Impossível Excluir. Unidade usada em Movimento de Estoque !!!"},
        {"osdet", "unidade", ", Impossível Excluir. Unidade usada em Movimento de Estoque Ordem de Serviço !!!"}}},
      {"bomba", "nome", {{"moviment", "Bomba"}, {"encerra", "Bomba"}, {"afere", "Bomba"}}},
      {"ccustop", "DESCRICAO",
       {{"prisec", "Principal"}, {"rateio", "PrincipalRatiar"}, {"recpag", "CustoPrincipal"},
        {"hstconta", "CustoPrincipal"}},
       // The ledger's kind names the place before the accounts chart.
       {{"recpag", "CustoPrincipal", "Impossível Excluir. Registro Usado em {} !!!", LugarExclusao::LancamentoOuTipo},
        {"prisec", "Principal", "Impossível Excluir. Registro Usado em Centro de Resultado x Plano de Contas !!!"}}},
      {"ccustos", "DESCRICAO",
       {{"prisec", "Secundario"}, {"rateio", "SecundarioRatiar"}, {"rateio", "Secundario"},
        {"recpag", "CustoSecundario"}, {"hstconta", "CustoSecundario"}},
       {{"prisec", "secundario", ", impossível excluir. Registro usado em Centro de Resultado x Plano de Contas !!!"},
        {"recpag", "CustoSecundario", ", impossível excluir. Registro usado em {} !!!",
         LugarExclusao::LancamentoOuTipo}}},
      {"conta", "CLIENTECONTA", {{"recpag", "ClienteConta"}, {"hstconta", "ClienteConta"}}},
      {"banco", "DESCRICAO", {{"conta", "nomebanco"}}},
      {"funcao", "DESCRICAO", {{"vendedor", "Tipo"}, {"cliente", "profissao"}},
       {{"vendedor", "Tipo", "Impossível Excluir. Registro Usado no Arquivo de Funcionários / Vendedores !!!"}}},
  };
  for (const TChaveTabela& c : chaves)
    if (tabela.compare(QLatin1String(c.Tabela), Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

QString TipoDoLancamento(const QString& tipo) {
  static const char* const tipos[] = {"Contas a Pagar", "Contas a Receber", "Contas Pagas",
                                      "Contas Recebidas", "Comissões a Pagar", "Comissões Pagas"};
  const int n = tipo.trimmed().toInt();
  return n >= 1 && n <= 6 ? QString::fromUtf8(tipos[n - 1]) : QString();
}
