/*
 * Gathers what a bill prints from single rows: the ledger title with its customer, and the heading
 * of a company. The Empresa of the first result can serve as the key for the second read. A
 * missing title or company gives nothing, but a missing customer only leaves its fields empty.
 */
#include "printing/dados/fatura_dados.h"

#include "platform/banco.h"

std::optional<TDadosFaturaCompleta> LerFaturaCompleta(TConexao& rede, qint64 recno) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select documento,nf,empresa,valorprevisto,datavencimento,cliente from recpag where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  if (q.Eof()) return std::nullopt;
  TDadosFaturaCompleta d;
  d.Documento = q.Fields(0).AsString().trimmed();
  d.Nf = q.Fields(1).AsString().trimmed();
  d.Empresa = q.Fields(2).AsString().trimmed();
  d.Valor = q.Fields(3).AsFloat();
  d.Vencimento = q.Fields(4).IsNull() ? QDate() : q.Fields(4).AsDate();
  d.Fantasia = q.Fields(5).AsString().trimmed();
  TConsulta c(&rede);
  c.SetSQL(QStringLiteral("select nome,endereco,numero,bairro,cidade,uf,cep,cpf,cgc,inscricaoestadual from cliente "
                          "where fantasia=:f limit 0,1"));
  c.ParamByName(QStringLiteral("f")) = d.Fantasia;
  c.Open();
  if (!c.Eof()) {
    // The pointers follow the order of the select, so a column added or moved there must be moved
    // here too, along with the count of 10.
    QString* campos[] = {&d.Razao, &d.Endereco, &d.Numero, &d.Bairro, &d.Cidade,
                         &d.Uf,    &d.Cep,      &d.Cpf,    &d.Cgc,    &d.InscricaoEstadual};
    for (int i = 0; i < 10; ++i) *campos[i] = c.Fields(i).AsString().trimmed();
  }
  return d;
}

std::optional<TCabecalhoEmpresa> LerCabecalhoEmpresa(TConexao& rede, const QString& empresa) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select empresanomecompleto,vendamensagem,vendadados,razaosocial,endereco,bairro,cep,"
                          "telefone,logomarca,cnpj,fantasia,numero,inscricaoestadual from empresa where descricao=:d "
                          "limit 0,1"));
  q.ParamByName(QStringLiteral("d")) = empresa;
  q.Open();
  if (q.Eof()) return std::nullopt;
  TCabecalhoEmpresa c;
  const auto t = [&q](int i) { return q.Fields(i).AsString().trimmed(); };
  if (!t(0).isEmpty()) {
    c.Nome = t(0);
    c.Linha1 = t(1);
    c.Linha2 = t(2);
  } else if (!t(3).isEmpty()) {
    // Without a full name the legal name takes over and the lines come from the address; with both
    // blank, these three stay empty.
    c.Nome = t(3);
    c.Linha1 = t(4);
    // Bairro Centro, CEP 123 and phone 456 give "Centro Cep:123 Tel.:456"; the labels stay even
    // when a value is blank.
    c.Linha2 = t(5) + QStringLiteral(" Cep:") + t(6) + QStringLiteral(" Tel.:") + t(7);
  }
  if (!q.Fields(8).IsNull()) c.Logo = q.Fields(8).Value().toByteArray();
  c.Cnpj = t(9);
  c.RazaoSocial = t(3);
  c.Endereco = t(4);
  c.Bairro = t(5);
  c.Cep = t(6);
  c.Telefone = t(7);
  c.Fantasia = t(10);
  c.Numero = t(11);
  c.InscricaoEstadual = t(12);
  return c;
}
