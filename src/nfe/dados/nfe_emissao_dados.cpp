#include "nfe/dados/nfe_emissao_dados.h"

#include "nfe/regras/nfe_emissao_regras.h"
#include "platform/banco.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// Table names come only from these; the document decides between them.
QString tabelaMovimentoNfeEmissao(const QString& tabela) {
  return tabela == QLatin1String("os") ? QStringLiteral("os") : QStringLiteral("venda");
}
QString tabelaItensNfeEmissao(const QString& tabelaItens) {
  return tabelaItens == QLatin1String("osdet") ? QStringLiteral("osdet") : QStringLiteral("vendadet");
}

QString campoNfeEmissao(const TConsulta& q, const QString& nome) { return q.FieldByName(nome).AsString(); }
QString limpoNfeEmissao(const TConsulta& q, const QString& nome) {
  return FiltrarCaracteres(q.FieldByName(nome).AsString());
}

// Opens a statement of the document's rows, with `:n` the document number and
// `:e` the company.
void abrirDoDocumentoNfe(TConsulta& q, const QString& sql, const QString& empresa, const QString& numero) {
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("n")) = numero;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
}

}  // namespace

QString TCabecalhoNfe::DataEmissao() const { return RotinasTexto::PrimeiraPalavra(Emissao); }

namespace NfeEmissaoDados {

TVolumesNfe SomarVolumes(TConexao& rede, const QString& tabelaItens, const QString& empresa,
                         const QString& numero) {
  TVolumesNfe v;
  TConsulta itens(&rede);
  abrirDoDocumentoNfe(itens,
                      QStringLiteral("select codigo,descricao,qtde,unidade,empresa from %1 where numero=:n and "
                                     "empresa=:e and tipo<>'R'")
                          .arg(tabelaItensNfeEmissao(tabelaItens)),
                      empresa, numero);
  TConsulta produto(&rede);
  produto.SetSQL(QStringLiteral("select pesoliquido,peso,codigo from estoque where empresa=:e and codigo=:c limit 1"));
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const double qtde = itens.FieldByName(QStringLiteral("qtde")).AsFloat();
    produto.ParamByName(QStringLiteral("e")) = empresa;
    produto.ParamByName(QStringLiteral("c")) = campoNfeEmissao(itens, QStringLiteral("codigo"));
    produto.Open();
    if (produto.IsEmpty()) {
      v.PesoBruto += qtde;
    } else {
      v.PesoBruto += qtde * produto.FieldByName(QStringLiteral("peso")).AsFloat();
      v.PesoLiquido += qtde * produto.FieldByName(QStringLiteral("pesoliquido")).AsFloat();
    }
    v.Quantidade += qtde;
  }
  v.Quantidade = NfeEmissao::QuantidadeVolumes(v.Quantidade);
  return v;
}

void GravarVolumes(TConexao& local, const TVolumesNfe& volumes) {
  local.Executar(QStringLiteral("update dadosnf set transqtde=%1,transpesobruto=%2,TransPesoLiquido=%3")
                     .arg(RotinasNumero::NumeroSql(volumes.Quantidade), RotinasNumero::NumeroSql(volumes.PesoBruto),
                          RotinasNumero::NumeroSql(volumes.PesoLiquido)));
}

TCabecalhoNfe LerCabecalho(TConexao& rede, const QString& tabela, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  abrirDoDocumentoNfe(q,
                      QStringLiteral("select recno,empresa,data,numero,natureza,nf,emissao,observacao,acrescimototal,"
                                     "maquina,importacao from %1 where numero=:n and empresa=:e")
                          .arg(tabelaMovimentoNfeEmissao(tabela)),
                      empresa, numero);
  TCabecalhoNfe c;
  if (q.IsEmpty()) return c;
  c.Lido = true;
  c.Recno = campoNfeEmissao(q, QStringLiteral("recno"));
  c.Empresa = campoNfeEmissao(q, QStringLiteral("empresa"));
  c.Numero = campoNfeEmissao(q, QStringLiteral("numero"));
  c.Natureza = campoNfeEmissao(q, QStringLiteral("natureza"));
  c.Nf = campoNfeEmissao(q, QStringLiteral("nf"));
  const TCampo emissao = q.FieldByName(QStringLiteral("emissao"));
  const QDateTime quando = emissao.AsDateTime();
  c.Emissao = quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : emissao.AsString();
  c.Observacao = campoNfeEmissao(q, QStringLiteral("observacao"));
  c.Maquina = campoNfeEmissao(q, QStringLiteral("maquina"));
  c.AcrescimoTotal = q.FieldByName(QStringLiteral("acrescimototal")).AsFloat();
  c.Importacao = q.FieldByName(QStringLiteral("importacao")).AsFloat();
  return c;
}

bool LerEmitente(TConexao& rede, bool multiEmpresa, const QString& empresa, TEmitenteNfe& e) {
  TConsulta q(&rede);
  if (!multiEmpresa) {
    q.SetSQL(QStringLiteral("select CNPJEmpresa,InscricaoEstadualEmpresa,RazaoSocial,fantasiaempresa,CidadeEmpresa,"
                            "SiglaEstado,Endereco,Numero,Bairro,Cep,complemento,telefone from configgeral limit 0,1"));
    q.Open();
    if (q.IsEmpty()) return false;
    e.Cnpj = campoNfeEmissao(q, QStringLiteral("CNPJEmpresa"));
    e.Ie = limpoNfeEmissao(q, QStringLiteral("InscricaoEstadualEmpresa"));
    e.Razao = limpoNfeEmissao(q, QStringLiteral("RazaoSocial"));
    e.Fantasia = limpoNfeEmissao(q, QStringLiteral("fantasiaempresa"));
    e.Cidade = campoNfeEmissao(q, QStringLiteral("CidadeEmpresa"));
    e.Fone = limpoNfeEmissao(q, QStringLiteral("telefone"));
  } else {
    q.SetSQL(QStringLiteral("select cnpj,fantasia,InscricaoEstadual,RazaoSocial,Cidade,SiglaEstado,Endereco,numero,"
                            "complemento,bairro,cep,telefone from empresa where descricao=:d limit 1"));
    q.ParamByName(QStringLiteral("d")) = empresa;
    q.Open();
    if (q.IsEmpty()) return false;
    e.Cnpj = campoNfeEmissao(q, QStringLiteral("cnpj"));
    e.Ie = RotinasTexto::SoNumeros(campoNfeEmissao(q, QStringLiteral("InscricaoEstadual"))).trimmed();
    e.Razao = limpoNfeEmissao(q, QStringLiteral("RazaoSocial"));
    e.Fantasia = limpoNfeEmissao(q, QStringLiteral("fantasia"));
    e.Cidade = limpoNfeEmissao(q, QStringLiteral("Cidade"));
    e.Fone = campoNfeEmissao(q, QStringLiteral("telefone"));
  }
  e.Uf = campoNfeEmissao(q, QStringLiteral("SiglaEstado"));
  e.Logradouro = limpoNfeEmissao(q, QStringLiteral("Endereco"));
  e.Numero = limpoNfeEmissao(q, QStringLiteral("Numero"));
  e.Complemento = limpoNfeEmissao(q, QStringLiteral("complemento"));
  e.Bairro = limpoNfeEmissao(q, QStringLiteral("Bairro"));
  e.Cep = campoNfeEmissao(q, QStringLiteral("Cep"));
  return true;
}

bool LerDestinatario(TConexao& rede, bool fornecedor, const QString& fantasia, TDestinatarioNfe& d) {
  TConsulta q(&rede);
  q.SetSQL(fornecedor ? QStringLiteral("select cgc,cpf,nome,fantasia,fonecomercial,cep,cidade,numero,bairro,atividade,"
                                       "uf,endereco,InscricaoEstadual,pais,email from fornec where fantasia=:f limit 1")
                      : QStringLiteral("select pais,cgc,cpf,nome,fantasia,fonecomercial,cep,cidade,bairro,uf,numero,"
                                       "endereco,atividade,InscricaoEstadual,email from cliente where fantasia=:f "
                                       "limit 1"));
  q.ParamByName(QStringLiteral("f")) = fantasia;
  q.Open();
  if (q.IsEmpty()) return false;
  d.Base = NfeEmissao::ClienteBase(campoNfeEmissao(q, QStringLiteral("fantasia")));
  d.Fantasia = limpoNfeEmissao(q, QStringLiteral("fantasia"));
  d.Endereco = limpoNfeEmissao(q, QStringLiteral("endereco"));
  d.Numero = limpoNfeEmissao(q, QStringLiteral("numero"));
  d.Bairro = limpoNfeEmissao(q, QStringLiteral("bairro"));
  d.Cidade = limpoNfeEmissao(q, QStringLiteral("cidade"));
  d.Telefone = limpoNfeEmissao(q, QStringLiteral("fonecomercial"));
  d.Inscricao = limpoNfeEmissao(q, QStringLiteral("InscricaoEstadual"));
  d.RazaoSocial = limpoNfeEmissao(q, QStringLiteral("nome"));
  d.Cnpj = campoNfeEmissao(q, QStringLiteral("cgc"));
  d.Cpf = campoNfeEmissao(q, QStringLiteral("cpf"));
  d.Cep = campoNfeEmissao(q, QStringLiteral("cep"));
  d.Uf = campoNfeEmissao(q, QStringLiteral("uf"));
  d.Email = campoNfeEmissao(q, QStringLiteral("email"));
  d.Pais = limpoNfeEmissao(q, QStringLiteral("pais"));
  if (fornecedor) d.Pais = RotinasTexto::TextoMaiusculo(d.Pais);
  d.Atividade = campoNfeEmissao(q, QStringLiteral("atividade"));
  return true;
}

double SomarFrete(TConexao& rede, const QString& tabelaItens, const QString& empresa, const QString& numero) {
  TConsulta q(&rede);
  abrirDoDocumentoNfe(q,
                      QStringLiteral("select coalesce(sum(valorfrete),0) as frete from %1 where Numero=:n and "
                                     "tipo<>'R' and (empresa=:e or empresa is null)")
                          .arg(tabelaItensNfeEmissao(tabelaItens)),
                      empresa, numero);
  return q.FieldByName(QStringLiteral("frete")).AsFloat();
}

}  // namespace NfeEmissaoDados
