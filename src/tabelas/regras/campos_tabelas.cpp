#include "tabelas/regras/campos_tabelas.h"

#include <QHash>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "tabelas/regras/linhas_tabelas.h"
#include "tabelas/regras/valores_tabela.h"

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
const char* const kForcaDecimalCampos[] = {"intervencao.triba1", "intervencao.tribb1", "intervencao.tribc1",
                                           "intervencao.tribd1", "intervencao.tribe1", "intervencao.tribf1",
                                           "intervencao.tribg1"};
const char* const kDataValidaCampos[] = {
    "dolar.data", "intervencao.datainicio", "intervencao.datafim", "curso.datarevisao",
    "sindicatohomologacao.avisoprevio", "sindicatohomologacao.data", "sindicatodocumento.data",
    "bomba.dt_aplicacao", "jornal.data", "newsmail.data"};
const char* const kDataHoraValidaCampos[] = {
    "mesas.ultimopedido", "promocao.iniciopromocao", "promocao.fimpromocao", "homologada.dataversaoatual",
    "util.datahoraatualizacao", "correio.datahoraenvio", "correio.datahoraconfirmacao", "regsubstplbomba.data"};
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
    por(kForcaDecimalCampos, RegraCampo::ForcaDecimal);
    por(kDataValidaCampos, RegraCampo::DataValida);
    por(kDataHoraValidaCampos, RegraCampo::DataHoraValida);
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

TValorCampoTabela AplicarRegraCampo(RegraCampo regra, const QString& texto, const QString& rotulo, const QStringList& lista,
                              const QString& apelido) {
  const QString apostrofo = apelido + QStringLiteral(", não é permitido utilização de Apóstrofo !!!");
  // A refusal that empties the field, and whether it ends the operation.
  const auto esvaziar = [](const QString& mensagem, bool interromper) {
    TValorCampoTabela v{false, QString(), mensagem};
    v.Esvaziar = true;
    v.Interromper = interromper;
    return v;
  };
  switch (regra) {
    case RegraCampo::Nenhuma: return {true, texto, {}};
    case RegraCampo::BrancoNao:
      if (texto.trimmed().isEmpty()) return {false, {}, rotulo + QStringLiteral(" não Pode Ficar em Branco !!!")};
      return {true, RotinasTexto::TextoMaiusculo(texto), {}};
    case RegraCampo::Maiusculas:
      if (texto.contains(QLatin1Char('\''))) return esvaziar(apostrofo, true);
      return {true, RotinasTexto::TextoMaiusculo(texto), {}};
    case RegraCampo::SemApostrofo:
      if (texto.contains(QLatin1Char('\''))) return esvaziar(apostrofo, true);
      return {true, texto, {}};
    case RegraCampo::FirstUpper:
      if (texto.contains(QLatin1Char('\''))) return esvaziar(apostrofo, false);
      return {true, RotinasTexto::PrimeiraMaiuscula(texto).simplified(), {}};
    case RegraCampo::SomenteF3:
      return {false, {}, apelido + QStringLiteral(", este campo só pode ser alterado por F3 !!!")};
    case RegraCampo::SomenteLeitura:
      return {false, {}, apelido + QStringLiteral(" os campos em cinza não podem ser alterados !!!")};
    case RegraCampo::ExigeLista: {
      // A whole entry of the list in any letter case, or the start of exactly
      // one entry (completed to it).
      const QString typed = RotinasTexto::TextoMaiusculo(texto);
      QString inicio;
      int comecam = 0;
      if (!typed.isEmpty())
        for (const QString& e : lista) {
          const QString entrada = RotinasTexto::TextoMaiusculo(e);
          if (entrada == typed) return {true, e, {}};
          if (entrada.startsWith(typed)) {
            ++comecam;
            inicio = e;
          }
        }
      if (comecam == 1) return {true, inicio, {}};
      return {false, {},
              apelido + QStringLiteral(" [") + texto +
                  QStringLiteral("] está incorreto, esse campo só pode ser alterado clicando e escolhendo entre as "
                                 "opções disponíveis !!!")};
    }
    case RegraCampo::Numerico: {
      const qint64 n = RotinasNumero::TextoParaInteiro(texto);
      if (n == 0) return esvaziar(apelido + QStringLiteral(", só é permitido utilização de números !!!"), true);
      return {true, RotinasNumero::InteiroParaTexto(n), {}};
    }
    case RegraCampo::ForcaDecimal:
      if (texto.isEmpty() || texto.front() == QLatin1Char(' ')) return {true, QString(), {}};
      return {true, RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(texto), 2, 10), {}};
    case RegraCampo::DataValida: {
      if (texto.isEmpty() || texto.front() == QLatin1Char(' ')) return {true, QString(), {}};
      bool ok = false;
      ValorDigitado(TipoColuna::Data, texto, &ok);
      if (!ok) return esvaziar(apelido + QStringLiteral(", data invalida !!!"), false);
      return {true, texto, {}};
    }
    case RegraCampo::DataHoraValida: {
      if (texto.left(2).trimmed().isEmpty()) return {true, QString(), {}};
      bool ok = false;
      ValorDigitado(TipoColuna::DataHora, texto, &ok);
      if (!ok) return esvaziar(QStringLiteral("Data Hora Invalida Invalida !!!"), false);
      return {true, texto, {}};
    }
  }
  return {true, texto, {}};
}

std::vector<std::pair<QString, QString>> CamposComRegra() {
  std::vector<std::pair<QString, QString>> campos;
  for (auto it = regrasCamposTabelas().cbegin(); it != regrasCamposTabelas().cend(); ++it) {
    const qsizetype ponto = it.key().indexOf(QLatin1Char('.'));
    campos.emplace_back(it.key().left(ponto), it.key().mid(ponto + 1));
  }
  return campos;
}

QString NomeDoBico(const QString& texto) {
  const qint64 n = RotinasNumero::TextoParaInteiro(texto);
  return n == 0 ? QString() : RotinasNumero::ZerosEsquerda(n, 2);
}

bool DentroDe(const QString& texto, const QString& literal) { return !texto.isEmpty() && literal.contains(texto); }

PassoItemPreco PassoDoItemDePreco(const TContextoLinha& contexto) {
  if (contexto.CabecalhoEditando) return PassoItemPreco::GravarCabecalho;
  return contexto.CabecalhoVazio ? PassoItemPreco::SemCabecalho : PassoItemPreco::Conferir;
}

std::optional<TRecusaLinha> ConferirLinha(const QString& tabela, const ValorDaLinha& valor,
                                          const LocalizarValor& localizar, const QString& apelido,
                                          const TContextoLinha& contexto) {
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
    if (contexto.MultiEmpresa) {
      const QString empresa = RotinasTexto::PrimeiraMaiuscula(valor(QStringLiteral("empresa")));
      if (contexto.Definir) contexto.Definir(QStringLiteral("empresa"), empresa);
      if (empresa.isEmpty()) return recusa("empresa", QStringLiteral(", empresa não pode ficar em branco, verifique !!!"));
      if (!existe("empresa", "descricao", empresa))
        return recusa("empresa", QStringLiteral(", empresa não cadastrada, verifique !!!"));
    }
    if (valor(QStringLiteral("clienteconta")).contains(apostrofo))
      return recusa("clienteconta", QStringLiteral(", não é permitido apóstrofo no nome da Conta !!!"));
    const QString ativa = valor(QStringLiteral("ativa"));
    if (!ativa.isEmpty() && !DentroDe(ativa, QStringLiteral("SN ")))
      return recusa("ativa", QStringLiteral(" ativa só pode ser preenchido com (S ou N) !!!"));
    if (!DentroDe(valor(QStringLiteral("tipo")), QStringLiteral("ICS "))) {
      TRecusaLinha r = recusa("tipo", QStringLiteral(", use Tipo (C = conta comum , I = investimentos S = sigilosa !!!"));
      r.Titulo = QStringLiteral("Informátivo");
      return r;
    }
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
    // An item of a price table: saved with its heading, or refused without one.
    switch (PassoDoItemDePreco(contexto)) {
      case PassoItemPreco::GravarCabecalho: return std::nullopt;
      case PassoItemPreco::SemCabecalho:
        return TRecusaLinha{QString(), apelido + QStringLiteral(", defina primeiro o código da tabela !!!"), true};
      case PassoItemPreco::Conferir: break;
    }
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
  } else {
    return ConferirOutraLinha(t, {valor, localizar, apelido, contexto});
  }
  return std::nullopt;
}

const char* ColunaDoGrupo(const QString& tabela) {
  return tabela.compare(QLatin1String("estoquepreco"), Qt::CaseInsensitive) == 0 ? "tabelacodigo" : "";
}

const TChaveTabela* ChaveDaTabela(const QString& tabela) {
  // The ledger kinds that stop a payment form's removal.
  static const char* const kTiposDoLancamento = "tipo in ('1','2','3','4','5','6')";
  static const TChaveTabela chaves[] = {
      {"formapag", "descricao",
       {{"recpag", "FormaPagamento", "Alterando Forma de Pagamento em Lançamento de Contas [ 1 / 4 ]"},
        {"hstconta", "FormaPagamento", "Alterando Forma de Pagamento em Histórico de Lançamento de Contas [ 2 / 4 ]"},
        {"cliente", "FormaPagamento", "Alterando Forma de Pagamento em Clientes [ 3 / 4 ]"}},
       {{"recpag", "formapagamento", "Impossível Excluir. Registro Usado em {} !!!", LugarExclusao::Lancamento,
         kTiposDoLancamento}}},
      {"pontooco", "descricao", {{"ponto", "motivo", "Alterando Ocorrência em Ponto Eletrônico"}},
       {{"ponto", "motivo", ", Impossível Excluir. Registro usado em Ponto Eletrônico !!!"}}},
      {"bomba", "nome",
       {{"moviment", "Bomba", "Alterando Bico no Movimento. Aguarde um Instante !!!"}, {"encerra", "Bomba"},
        {"afere", "Bomba"}},
       {},
       true},
      {"natureza", "codigo",
       {{"venda", "natureza", "Alterando Natureza em Movimento - 1/5"},
        {"vendadet", "natureza", "Alterando Natureza em Detalhe do Movimento - 2/5"},
        {"estoque", "natureza", "Alterando Natureza em Detalhe do Movimento - 3/5"},
        {"os", "natureza", "Alterando Natureza em Detalhe do Movimento - 4/5"},
        {"osdet", "natureza", "Alterando Natureza em Detalhe do Movimento - 5/5"}}},
      {"grupo", "DESCRICAO",
       {{"estoque", "grupo", "Alterando Grupo em Estoque Não Interrompa - 1/2"},
        {"grusub", "grupo", "Alterando Grupo em Grupo x Subgrupo Não Interrompa - 2/2"}},
       {{"estoque", "grupo", ", Impossível Excluir. Registro Usado em Estoque !!!"}}},
      {"subgrupo", "DESCRICAO",
       {{"estoque", "subgrupo", "Alterando Sub Grupo em Estoque Não Interrompa - 1/2"},
        {"grusub", "subgrupo", "Alterando Sub Grupo em Grupo x Subgrupo Não Interrompa - 2/2"}},
       {{"estoque", "subgrupo", ", Impossível Excluir. Registro Usado em Estoque !!!"}}},
      {"tributo", "CODIGO",
       {{"estoque", "Tributaria", "Alterando Estoque Não Interrompa - 1/5"},
        {"vendadet", "SitTrib", "Alterando Detalhe Venda Ativo Não Interrompa - 1/5"},
        {"dethst", "SitTrib", "Alterando Detalhe Venda Histórico Não Interrompa - 1/5"},
        {"osdet", "SitTrib", "Alterando Ordem de Serviço Ativo Não Interrompa - 1/5"},
        {"osdethst", "SitTrib", "Alterando Ordem de Serviço Histórico Não Interrompa - 1/5"}}},
      {"icatividade", "nomeatividade",
       {{"concluid", "resumoproblema", "Alterando Atividade em Atendimento !!!"}, {"atendcli", "resumoproblema"}}},
      {"unidade", "DESCRICAO",
       {{"unidade", "Unidade"},
        {"estoque", "Unidade", "Alterando Estoque Não Interrompa - 1/5"},
        {"vendadet", "Unidade", "Alterando Detalhe Venda Ativo Não Interrompa - 1/5"},
        {"dethst", "Unidade", "Alterando Detalhe Venda Histórico Não Interrompa - 1/5"},
        {"osdet", "Unidade", "Alterando Ordem de Serviço Ativo Não Interrompa - 1/5"},
        {"osdethst", "Unidade", "Alterando Ordem de Serviço Histórico Não Interrompa - 1/5"}},
       // Another unit related to this one (the unit itself may be).
       {{"unidade", "Unidade", "Impossível Excluir. Unidade Usada como Unidade Relacionada nesta Tabela em [{}] !!!",
         LugarExclusao::Valor, "recno<>:recno"},
        {"vendadet", "unidade", ", Impossível Excluir. Unidade usada em Movimento de Estoque !!!"},
        {"osdet", "unidade", ", Impossível Excluir. Unidade usada em Movimento de Estoque Ordem de Serviço !!!"}}},
      {"assunto", "assunto",
       {{"atendcli", "assunto", "Alterando Assunto em Atendimento !!!"}, {"concluid", "assunto"}}},
      {"setor", "descricao",
       {{"vendedor", "setor", "Alterando nos Vendedores !!!"},
        {"usuario", "setor", "Alterando em usuários !!!"},
        {"projeto", "setor", "Alterando em Projetos !!!"},
        {"concluid", "setor", "Alterando em Atendimentos Concluídos !!!"},
        {"atendcli", "setor", "Alterando em Atendimentos Pendentes !!!"},
        {"revenda", "setor", "Alterando em Revendas !!!"}}},
      {"espdente", "descricao", {{"dentista", "especialidade", "Alterando Especialidade em Dentista !!!"}}},
      {"banco", "DESCRICAO", {{"conta", "nomebanco", "Alterando Banco em Conta Corrente !!!"}}},
      {"civil", "descricao", {{"cliente", "civil", "Alterando Estado Civil em Cliente !!!"}}},
      {"categoria", "categoria", {{"estoque", "categoria", "Alterando Categoria no Estoque !!!"}}},
      {"convenio", "PLANOSAUDE",
       {{"procede", "planosaude", "Alterando Convênio em Procedimentos !!!"},
        {"radiog", "PlanoSaude", "Alterando Convênio em Pacientes !!!"},
        {"convenious", "PlanoSaude", "Alterando Convênio em Indíce !!!"},
        {"cliente", "PlanoSaude", "Alterando Plano de Saúde em Cliente. Aguarde um Instante !!!"},
        {"clipot", "PlanoSaude", "Alterando Plano de Saúde em Cliente Potencial. Aguarde um Instante !!!"}}},
      {"extra1", "DESCRICAO", {{"estoque", "EstoqueExtra1", "Alterando Extra 1 no Estoque !!!"}},
       {{"estoque", "EstoqueExtra1", "Impossível Excluir. Registro Usado no Arquivo de Estoque !!!"}}},
      {"extra2", "DESCRICAO", {{"estoque", "EstoqueExtra2", "Alterando Extra 2 no Estoque !!!"}},
       {{"estoque", "EstoqueExtra2", "Impossível Excluir. Registro Usado no Arquivo de Estoque !!!"}}},
      {"extra3", "DESCRICAO", {{"estoque", "EstoqueExtra3", "Alterando Extra 3 no Estoque !!!"}},
       {{"estoque", "EstoqueExtra3", "Impossível Excluir. Registro Usado no Arquivo de Estoque !!!"}}},
      {"funcao", "DESCRICAO",
       {{"vendedor", "Tipo", "Alterando Função em Funcionários / Vendedores !!!"}, {"cliente", "profissao"}},
       {{"vendedor", "Tipo", "Impossível Excluir. Registro Usado no Arquivo de Funcionários / Vendedores !!!"}}},
      {"situacao", "SITUACAO", {{"posvenda", "Situacao", "Alterando Situação no Pós-Venda !!!"}}},
      {"indica", "INDICACAO",
       {{"recpag", "Cliente", "Alterando Indicador em Contas a Pagar / Pagas !!!", "(Tipo='1' or Tipo='3')"},
        {"cliente", "Indicacao", "Alterando Indicação em Cliente. Aguarde um Instante !!!"},
        {"clipot", "Indicacao", "Alterando Indicação em Cliente Potencial. Aguarde um Instante !!!"},
        {"clistdby", "Indicacao", "Alterando Indicação em Cliente StandBy. Aguarde um Instante !!!"}},
       // The last place found names the refusal.
       {{"clistdby", "Indicacao", "Impossível Excluir. Registro Usado em Cliente StandBy !!!"},
        {"clipot", "Indicacao", "Impossível Excluir. Registro Usado em Clientes Potenciais !!!"},
        {"cliente", "Indicacao", "Impossível Excluir. Registro Usado em Clientes !!!"}}},
      {"procede", "DESCRICAO", {{"radiogdt", "Ocorrencia", "Alterando Convênio em Pacientes !!!"}}},
      {"titulo01", "DESCRICAO", {{"produtos", "Caracteristica01", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA01", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo02", "DESCRICAO", {{"produtos", "Caracteristica02", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA02", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo03", "DESCRICAO", {{"produtos", "Caracteristica03", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA03", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo04", "DESCRICAO", {{"produtos", "Caracteristica04", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA04", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo05", "DESCRICAO", {{"produtos", "Caracteristica05", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA05", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo06", "DESCRICAO", {{"produtos", "Caracteristica06", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA06", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo07", "DESCRICAO", {{"produtos", "Caracteristica07", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA07", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo08", "DESCRICAO", {{"produtos", "Caracteristica08", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA08", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo09", "DESCRICAO", {{"produtos", "Caracteristica09", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA09", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo10", "DESCRICAO", {{"produtos", "Caracteristica10", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA10", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo11", "DESCRICAO", {{"produtos", "Caracteristica11", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA11", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"titulo12", "DESCRICAO", {{"produtos", "Caracteristica12", "Alterando Titulo em Itens de Produção !!!"}},
       {{"produtos", "CARACTERISTICA12", "Impossível Excluir. Registro Usado em Itens de Produção !!!"}}},
      {"ccustop", "DESCRICAO",
       {{"prisec", "Principal",
         "Alterando Centro de Resultado em Centro de Reultado x Plano de Contas. Aguarde um Instante !!!"},
        {"rateio", "PrincipalRatiar"},
        {"recpag", "CustoPrincipal", "Alterando Centro de Resultado no Financeiro. Aguarde um Instante !!!"},
        {"hstconta", "CustoPrincipal",
         "Alterando Centro de Resultado no Financeiro Histórico. Aguarde um Instante !!!"}},
       // The ledger's kind names the place before the accounts chart.
       {{"recpag", "CustoPrincipal", "Impossível Excluir. Registro Usado em {} !!!", LugarExclusao::LancamentoOuTipo},
        {"prisec", "Principal", "Impossível Excluir. Registro Usado em Centro de Resultado x Plano de Contas !!!"}}},
      {"ccustos", "DESCRICAO",
       {{"prisec", "Secundario",
         "Alterando Plano de Contas em Centro de Resultado x Plano de Contas. Aguarde um Instante !!!"},
        {"rateio", "SecundarioRatiar"},
        {"rateio", "Secundario"},
        {"recpag", "CustoSecundario", "Alterando Plano de Contas no Financeiro. Aguarde um Instante !!!"},
        {"hstconta", "CustoSecundario", "Alterando Plano de Contas no Financeiro Histórico. Aguarde um Instante !!!"}},
       {{"prisec", "secundario", ", impossível excluir. Registro usado em Centro de Resultado x Plano de Contas !!!"},
        {"recpag", "CustoSecundario", ", impossível excluir. Registro usado em {} !!!",
         LugarExclusao::LancamentoOuTipo}}},
      {"conta", "CLIENTECONTA",
       {{"recpag", "ClienteConta", "Alterando Conta Corrente no Financeiro. Aguarde um Instante !!!"},
        {"hstconta", "ClienteConta", "Alterando Plano de Contas no Financeiro Histórico. Aguarde um Instante !!!"}}},
      {"tipocli", "TIPO",
       {{"cliente", "TipoCli", "Alterando Tipo de Cliente em Cliente. Aguarde um Instante !!!"}, {"clicont", "status"}},
       {{"cliente", "tipocli", "Impossível Excluir. Registro Usado em Cliente !!!"}}},
      {"ciente", "descricao",
       {{"cliente", "ciente", "Alterando Origem da Indicação em Cliente. Aguarde um Instante !!!"}},
       {{"cliente", "ciente", "Impossível Excluir. Registro usado em Cliente !!!"}}},
      {"bairro", "bairro",
       {{"fornec", "bairro", "Alterando Bairro em Clientes. Aguarde um Instante !!!"},
        {"amigos", "bairro"},
        {"clipot", "bairro"},
        {"cliente", "bairro"},
        {"cliente", "bairrocob"},
        {"cliente", "bairrocomercial"}}},
      {"cidade", "cidade",
       {{"fornec", "Cidade", "Alterando Cidade em Clientes. Aguarde um Instante !!!"},
        {"amigos", "Cidade"},
        {"clipot", "Cidade"},
        {"cliente", "Cidade"},
        {"cliente", "Cidadecob"},
        {"cliente", "Cidadecomercial"}}},
      {"atividad", "ATIVIDADE",
       {{"cliente", "Atividade", "Alterando Atividade em Cliente. Aguarde um Instante !!!"}},
       {{"cliente", "atividade", "Impossível Excluir. Atividade usada em Cliente !!!"},
        {"clipot", "atividade", "Impossível Excluir. Atividade usada em Cliente Potencial !!!"}}},
      {"examesa", "EXAME",
       {{"atendeex", "ExameComplementar",
         "Alterando Exame em Atendimento Saúde Ocupacional. Aguarde um Instante !!!"},
        {"examesa", "Exame"}}},
      // Rows that name a row by its record number.
      {"gradedesc1", "recno", {}, {{"grade", "id_gradedesc1", ", impossível excluir. Registro usado em Grade !!!"}}},
      {"gradedesc2", "recno", {}, {{"grade", "id_gradedesc2", ", impossível excluir. Registro usado em Grade !!!"}}},
      {"perfilgrupo", "recno", {}, {{"perfilbase", "id_grupo", ", Impossível Excluir. Registro usado em Perfil Base !!!"}}},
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
