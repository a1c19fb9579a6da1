#include "parties/regras/vendedor_regras.h"

#include <QDate>
#include <QTime>
#include <cmath>

#include "shared/regras/calculo_expressao.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"

namespace RegrasVendedor {

namespace {

// A date or a day whose first two characters are not a number above zero is empty.
bool PrimeirosDoisPositivos(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().left(2).toInt(&ok);
  return ok && n > 0;
}
}  // namespace

const QStringList& ColunasHorario() {
  static const QStringList lista = [] {
    QStringList r;
    for (const char* dia : {"seg", "ter", "qua", "qui", "sex", "sab", "dom"})
      for (const char* turno : {"turnoum", "turnodois"})
        for (const char* sentido : {"entrada", "saida"})
          r << QString::fromLatin1(dia) + QString::fromLatin1(sentido) + QString::fromLatin1(turno);
    return r;
  }();
  return lista;
}

const QStringList& ColunasSalario() {
  static const QStringList lista = ListaDeColunas(
      "salario,fgts,inss,alimentacao,decimoterceiro,bonificacao,transporte,anuenio,saude,bonustecnico,dentista,"
      "ferias");
  return lista;
}

const QStringList& Colunas() {
  static const QStringList lista = [] {
    QStringList r = ListaDeColunas(
        "empresa,nome,apelido,percentual,valorfixo,email,emailconfirmadoquem,emailconfirmadoquando,emailempresa,"
        "identidade,cpf,ctps,endereco,bairro,zona,cep,foneresidencial,fonecomercial,fonecelular,admissao,cidade,"
        "estado,aniversario,historico,tipo,saldo,credito,cliente,codigo,senha,dadosbancarios,demissao,profissao,"
        "dataperiodico,situacaosaude,tabletsenha,tabletemailrelatorio,valorhora,id_setor,setor,"
        "feriasinicio,feriasfim,exibiragendavisita,inclusao,tessarainiciodesativar,tessarafimdesativar,"
        "registrapontoeletronico,observacao,farmaciasenha,crfnum,crfuf,gruposalarial,nivelsalarial,direitosenha,"
        "tipousuario,loginrede,senharede,algoritimo,emailassinatura,emailusuario,emailsenha,sexo,"
        "descontopercentual,homepage");
    r << ColunasSalario() << ColunasHorario();
    return r;
  }();
  return lista;
}

bool ColunaConhecida(const QString& coluna) { return Colunas().contains(coluna.toLower()); }

bool ColunaData(const QString& coluna) {
  static const QStringList lista = ListaDeColunas(
      "admissao,aniversario,demissao,dataperiodico,feriasinicio,feriasfim,tessarainiciodesativar,"
      "tessarafimdesativar");
  return lista.contains(coluna.toLower());
}

bool ColunaDataHora(const QString& coluna) {
  return coluna.compare(QLatin1String("emailconfirmadoquando"), Qt::CaseInsensitive) == 0 ||
         coluna.compare(QLatin1String("inclusao"), Qt::CaseInsensitive) == 0;
}

bool ColunaHorario(const QString& coluna) { return ColunasHorario().contains(coluna.toLower()); }

bool ColunaNumero(const QString& coluna) {
  static const QStringList lista = ListaDeColunas("percentual,valorfixo,saldo,credito,valorhora,id_setor,descontopercentual");
  return lista.contains(coluna.toLower()) || ColunasSalario().contains(coluna.toLower());
}

double Numero(const QString& texto) {
  const QString t = texto.trimmed();
  bool ok = false;
  const double d = t.toDouble(&ok);  // as stored ("1500.5") or as typed ("1.500,50")
  return ok ? d : RotinasNumero::TextoParaValor(t);
}

double TotalMensal(const TLinhaCadastro& v) {
  double total = 0;
  for (const QString& c : ColunasSalario()) total += Numero(v.Valor(c));
  return total;
}

TTipoPessoa TipoPessoa(const TLinhaCadastro& v) {
  if (!v.Vazio(QStringLiteral("demissao"))) return TTipoPessoa::Desativado;
  const double salario = Numero(v.Valor(QStringLiteral("salario")));
  if (salario > 0 && !v.Vazio(QStringLiteral("direitosenha"))) return TTipoPessoa::FuncionarioUsuario;
  if (salario > 0) return TTipoPessoa::Funcionario;
  return TTipoPessoa::Revenda;
}

QString LegendaTipo(TTipoPessoa tipo) {
  switch (tipo) {
    case TTipoPessoa::Desativado: return QStringLiteral(" Desativado / Demitido");
    case TTipoPessoa::FuncionarioUsuario: return QStringLiteral(" Funcionário + Usuário");
    case TTipoPessoa::Funcionario: return QStringLiteral(" Funcionário");
    case TTipoPessoa::Revenda: break;
  }
  return QStringLiteral(" Revenda / Visitante");
}


QString TextoSemSql(const QString& texto) {
  return RotinasTexto::RetirarCaracteresSql(RotinasTexto::TextoMaiusculo(texto)).trimmed();
}

QString CodigoPadronizado(const QString& texto) {
  if (texto.trimmed().isEmpty()) return QString();
  return RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(texto), 4);
}

std::optional<QString> HorarioDigitado(const QString& texto) {
  const QString t = texto.trimmed();
  if (!PrimeirosDoisPositivos(t)) return QString();
  for (const char* formato : {"hh:mm", "h:mm", "hh:mm:ss"}) {
    const QTime h = QTime::fromString(t, QLatin1String(formato));
    if (h.isValid()) return h.toString(QStringLiteral("hh:mm"));
  }
  return std::nullopt;
}

std::optional<QString> DataDigitada(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.size() >= 10 && t[4] == QLatin1Char('-')) {  // as stored
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) return d.toString(QStringLiteral("dd/MM/yyyy"));
    return std::nullopt;
  }
  if (!PrimeirosDoisPositivos(t)) return QString();
  QDate data;
  if (!RotinasValidacao::LeData(t, &data)) return std::nullopt;
  return data.toString(QStringLiteral("dd/MM/yyyy"));
}

const QStringList& OpcoesLidas() {
  static const QStringList lista = ListaDeColunas(
      "vendedorobrigacodigo,vendedorduplicacodigo,vendedorobrigaidentidade,vendedorobrigacpf,vendedorobrigaendereco,"
      "vendedorobrigabairro,vendedorobrigacep,vendedorobrigatelfixo,vendedorobrigatelcomercial,"
      "vendedorobrigatelcelular,vendedorobrigacidade,vendedorobrigaestado,vendedorobriganascimento,"
      "vendedorobrigaemail,vendedorobrigaprofissao,vendedorobrigaadmissao,vendedorobrigasetor,"
      "vendedorobrigaemailempresa");
  return lista;
}

std::optional<TRecusaCadastro> ChecarCpf(const TLinhaCadastro& v, const QString& pais, const TOutroCom& outro,
                                         const QString& u) {
  const QString cpf = v.Valor(QStringLiteral("cpf")).trimmed();
  if (cpf.isEmpty() || pais.trimmed().toUpper() != QLatin1String("BRASIL")) return std::nullopt;
  if (!RotinasValidacao::ValidaCpf(cpf))
    return RecusaCadastro(u + ", dígito verificador do CPF incorreto. Verifique !!!", QStringLiteral("Complemento"),
                  QStringLiteral("cpf"));
  if (outro) {
    if (const auto dono = outro(QStringLiteral("cpf"), cpf, v.Recno))
      return RecusaCadastro(u + ", CPF de Número [ " + cpf + " ] já existe para o Vendedor [ " + *dono +
                        " ] impossível duplicar !!!",
                    QStringLiteral("Complemento"), QStringLiteral("cpf"), QStringLiteral("ERRO"));
  }
  return std::nullopt;
}

std::optional<TRecusaCadastro> ChecarGravacao(TLinhaCadastro& v, const TOpcoesVendedor& o, const TOutroCom& outro,
                                              const QString& u) {
  // The name and the nickname stay as typed: the nickname is the login the
  // messenger, the time clock and the timesheet name the person by.
  v.Definir("nome", v.Valor("nome").trimmed());
  v.Definir("apelido", v.Valor("apelido").trimmed());
  v.Definir("empresa", TextoSemSql(v.Valor("empresa")));
  v.Definir("sexo", TextoSemSql(v.Valor("sexo")));
  v.Definir("codigo", CodigoPadronizado(v.Valor("codigo")));
  const QString empresa = v.Valor("empresa");
  // 1. The company, in a group of companies.
  if (o.MultiEmpresa) {
    if (empresa.isEmpty())
      return RecusaCadastro(u + ", empresa não pode ficar em branco, você está em ambiente Multi-Empresa !!!", {}, "empresa");
    if (!o.EmpresasVisiveis.contains(empresa, Qt::CaseInsensitive))
      return RecusaCadastro(u + ", nome da empresa não encontrada na tabela de empresas visiveis por você !!!", {},
                    "empresa");
  }
  // 2-4.
  if (v.Valor("nome").contains(QLatin1Char('\'')))
    return RecusaCadastro(u + ", não é permitido Apóstrofo no nome do Funcionário !!!", {}, "nome");
  if (v.Valor("tipousuario").trimmed().toUpper() == QLatin1String("MODELO")) v.Definir("direitosenha", QString());
  if (v.Vazio("nome")) return RecusaCadastro(u + ", o Nome do Funcionário não pode ficar em branco. Verifique !!!", {}, "nome");
  // 5. Sexo.
  if (v.Valor("sexo") != QLatin1String("M") && v.Valor("sexo") != QLatin1String("F"))
    return RecusaCadastro(u + ", o Sexo deve ser (M=Masculino ou F=Feminino). Verifique !!!", {}, "sexo");
  // 6-7. The nickname is the login name: required and held by one row only.
  if (v.Vazio("apelido"))
    return RecusaCadastro(u + ", o apelido não pode ficar em branco (utilizado para registro de " +
                      "ponto eletrônico manual e para registro de ponto Biometrico) Verifique !!!",
                  {}, "apelido");
  if (outro && outro("apelido", v.Valor("apelido"), v.Recno))
    return RecusaCadastro(u + ", já existe funcionário com este apelido !!!", {}, "apelido");
  // 8-9. Code.
  if (o.Ativa("vendedorobrigacodigo") && v.Vazio("codigo"))
    return RecusaCadastro(u + ", Obrigatório preencher Código !!!", {}, "codigo");
  if (o.Ativa("vendedorduplicacodigo") && !v.Vazio("codigo") && outro && outro("codigo", v.Valor("codigo"), v.Recno))
    return RecusaCadastro(u + ", código já existe, verifique !!!", {}, "codigo");
  // The CPF (the field's own check, run again on the row saved).
  if (auto r = ChecarCpf(v, o.Pais, outro, u)) return r;
  // 10. E-mail format (the hub's field check shows its own message).
  if (!v.Vazio("email") && !RotinasValidacao::ValidarEmail(v.Valor("email").trimmed()))
    return RecusaCadastro(QString(), QStringLiteral("Complemento"), "email");
  // 11. Mandatory fields.
  struct Obriga {
    const char *opcao, *campo, *pagina, *texto;
    bool data;
  };
  static const Obriga tabela[] = {
      {"vendedorobrigaidentidade", "identidade", "Complemento", ", Obrigatório preencher Identidade !!!", false},
      {"vendedorobrigacpf", "cpf", "Complemento", ", Obrigatório preencher CPF !!!", false},
      {"vendedorobrigaendereco", "endereco", "Complemento", ", Obrigatório preencher Endereço !!!", false},
      {"vendedorobrigabairro", "bairro", "Complemento", ", Obrigatório preencher Bairro !!!", false},
      {"vendedorobrigacep", "cep", "Complemento", ", Obrigatório preencher Cep !!!", false},
      {"vendedorobrigatelfixo", "foneresidencial", "Complemento", ", Obrigatório preencher Telefone Fixo !!!", false},
      {"vendedorobrigatelcomercial", "fonecomercial", "Complemento", ", Obrigatório preencher Telefone Comercial !!!",
       false},
      {"vendedorobrigatelcelular", "fonecelular", "Complemento", ", Obrigatório preencher Telefone Celular !!!",
       false},
      {"vendedorobrigacidade", "cidade", "Complemento", ", Obrigatório preencher Cidade !!!", false},
      {"vendedorobrigaestado", "estado", "Complemento", ", Obrigatório preencher Estado !!!", false},
      {"vendedorobriganascimento", "aniversario", "Complemento", ", Obrigatório preencher Nascimento !!!", true},
      {"vendedorobrigaemail", "email", "Complemento", ", Obrigatório preencher Email !!!", false},
      {nullptr, "tipo", "Operacional", ", Defina a função !!!", false},
      {"vendedorobrigaprofissao", "profissao", "Operacional", ", defina a profissao !!!", false},
      {"vendedorobrigaadmissao", "admissao", "Operacional", ", Obrigatório preencher data de admisão !!!", true},
      {"vendedorobrigasetor", "setor", "Operacional", ", Obrigatório preencher Setor !!!", false},
      {"vendedorobrigaemailempresa", "emailempresa", "Operacional", ", Obrigatório preencher Email da empresa!!!",
       false},
  };
  for (const Obriga& ob : tabela) {
    if (ob.opcao && !o.Ativa(QLatin1String(ob.opcao))) continue;
    const QString valor = v.Valor(QLatin1String(ob.campo));
    const bool vazio = ob.data ? !PrimeirosDoisPositivos(valor) : valor.trimmed().isEmpty();
    if (vazio) return RecusaCadastro(u + QString::fromUtf8(ob.texto), QString::fromUtf8(ob.pagina), QLatin1String(ob.campo));
  }
  return std::nullopt;
}

const std::vector<TRenomeacao>& Renomeacoes() {
  static const std::vector<TRenomeacao> lista{
      {"venda", "Vendedor", "Alterando Vendedor no Movimento de Estoque. Aguarde um Instante !!!", {}, {}},
      {"vendadet", "Vendedor", "Alterando Vendedor em Detalhe de Venda. Aguarde um Instante !!!", {}, {}},
      {"os", "Vendedor", "Alterando Vendedor em Ordem de Serviço. Aguarde um Instante !!!", {}, {}},
      {"osdet", "Vendedor", "Alterando Vendedor em Detalhe de Ordem de Serviço. Aguarde um Instante !!!", {}, {}},
      {"vendedorcom", "nome", "Alterando Vendedor em Comissao por Produto. Aguarde um Instante !!!", {}, {}},
      {"movihst", "Vendedor", "Alterando Vendedor no Movimento de Estoque. Aguarde um Instante !!!", {}, {}},
      {"dethst", "Vendedor", "Alterando Vendedor em Detalhe Histórico de Movimento. Aguarde um Instante !!!", {}, {}},
      {"oshst", "Vendedor", "Alterando Vendedor em Ordem de Serviço Histórico. Aguarde um Instante !!!", {}, {}},
      {"osdethst", "Vendedor", "Alterando Vendedor em Detalhe Ordem de Serviço Histórico. Aguarde um Instante !!!",
       {}, {}},
      {"hstconta", "Cliente", "Alterando Vendedor em Comissão Histórico. Aguarde um Instante !!!", {}, {"5", "6"}},
      {"recpag", "Cliente", "Alterando Vendedor em Comissões. Aguarde um Instante !!!", {}, {"5", "6"}},
      {"cliente", "Vendedor", "Alterando Vendedor em Clientes. Aguarde um Instante !!!", {}, {}},
      {"mesas", "Garcom", "Alterando Garçom em Mesas do Melvora. Aguarde um Instante !!!", "mesas", {}},
      {"mesas", "GarcomPadrao", "Alterando Garçom em Mesas do Melvora. Aguarde um Instante !!!", "mesas", {}},
      {"producao", "Vendedor", "Alterando Vendedor nas Ordens de Produção. Aguarde um Instante !!!", "producao", {}},
      {"prodhst", "Vendedor", "Alterando Vendedor nas Ordens de Produção. Aguarde um Instante !!!", "producao", {}},
      {"produtos", "Vendedor", "Alterando Vendedor nas Ordens de Produção. Aguarde um Instante !!!", "producao", {}},
      {"prodthst", "Vendedor", "Alterando Vendedor nas Ordens de Produção. Aguarde um Instante !!!", "producao", {}},
  };
  return lista;
}

QString TextoExclusaoRecusada(const QString& documento) {
  return "Este Registro está sendo Utilizado em Comissões Pagar / Pagas [" + documento +
         "] para poder excluir apague todas os eventos associados ou envie para o historico, " +
         " ou preencha a data de demissão do Vendedor que ele nao aparecerá mais em nenhuma parte do sistema !!!";
}

QString TextoExclusaoMovimento(const QString& documento) {
  return "Este Registro está sendo Utilizado em Movimento de Estoque [" + documento +
         "] não é possivel excluir, preencha a data de demissão do Vendedor !!!";
}

// --- rights ------------------------------------------------------------------

QString Parte(const QString& linha, QChar inicio, QChar fim) {
  const qsizetype i = linha.indexOf(inicio);
  if (i < 0) return QString();
  const qsizetype j = linha.indexOf(fim, i + 1);
  return j < 0 ? QString() : linha.mid(i, j - i + 1);
}

int LinhaDoNo(const QStringList& lista, int no) {
  const QString marca = QLatin1Char('{') + QString::number(no) + QLatin1Char('}');
  for (int i = 0; i < lista.size(); ++i)
    if (lista[i].contains(marca)) return i;
  return -1;
}

TSelecaoDireito SelecaoDaLinha(const QString& linha) {
  const QString chave = ChaveDaLinha(linha);
  if (chave.isEmpty()) return {};
  return {chave + QStringLiteral("[T]"), Parte(linha, QLatin1Char('<'), QLatin1Char('>')) +
                                             Parte(linha, QLatin1Char('('), QLatin1Char(')')) +
                                             Parte(linha, QLatin1Char('|'), QLatin1Char('!'))};
}

std::optional<int> AlternarDireito(QStringList& direitos, const QString& linhaDoNo, const QString& textoDoNo) {
  const QString chave = ChaveDaLinha(linhaDoNo);
  if (chave.isEmpty()) return std::nullopt;
  const int i = RotinasTexto::PosicaoNoMemo(direitos, chave);
  if (i < 0) return std::nullopt;
  QString linha = direitos[i];
  // Only item and sub-item nodes toggle: their text follows "(" or "|".
  const qsizetype p = textoDoNo.isEmpty() ? -1 : linha.indexOf(textoDoNo);
  if (p <= 0) return std::nullopt;
  const QChar antes = linha[p - 1];
  if (antes != QLatin1Char('(') && antes != QLatin1Char('|')) return std::nullopt;
  int imagem;
  if (!linha.contains(QLatin1String("[T]"))) {
    linha = RotinasTexto::TrocarTexto(QStringLiteral("[F]"), QStringLiteral("[T]"), linha);
    imagem = 2;
  } else {
    linha = RotinasTexto::TrocarTexto(QStringLiteral("[T]"), QStringLiteral("[F]"), linha);
    imagem = 1;
  }
  direitos[i] = linha;
  return imagem;
}

QStringList DireitosDoCatalogo(const QStringList& catalogo, bool concedido, bool semValorPadrao) {
  QStringList r;
  const QString marca = concedido ? QStringLiteral("[T]") : QStringLiteral("[F]");
  for (const QString& linha : catalogo) {
    if (linha.trimmed().isEmpty()) continue;
    QString l = linha;
    if (semValorPadrao && l.contains(QLatin1Char('#'))) l = l.left(l.indexOf(QLatin1Char('#')));
    r << l + marca;
  }
  return r;
}

TSenhaRemota CalcularSenhaRemota(const QString& formula, const QString& numero) {
  TSenhaRemota r;
  r.Transformado = formula;
  const QString letras = QStringLiteral("ABCDE");
  for (int i = 0; i < letras.size() && i < numero.size(); ++i)
    r.Transformado.replace(letras[i], numero[i], Qt::CaseSensitive);
  int erro = 0;
  const double valor = AvaliarExpressao(r.Transformado, erro);
  if (erro == 0 && std::isfinite(valor) && valor == std::floor(valor) && std::fabs(valor) < 9e18)
    r.Senha = qint64(valor);
  return r;
}

QString NumeroSenhaRemota(const std::function<int()>& sorteio) {
  for (;;) {
    const QString t = QString::number(sorteio());
    if (t.size() > 4 && !t.contains(QLatin1Char('0'))) return t;
  }
}

}  // namespace RegrasVendedor
