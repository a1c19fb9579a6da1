/*
 * Starts from the hub's company block and, in a group, lays the company's own row over it. A row
 * that is found also fills the shared `Variaveis`, so the call changes session data as well as
 * returning the block.
 */
#include "printing/cabecalho_empresa.h"

#include "platform/banco.h"
#include "printing/dados/fatura_dados.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

TCabecalhoImpresso CabecalhoEmpresa(const QString& empresa) {
  TFormProceda& p = AtalhosHub::hub();
  TCabecalhoImpresso c{p.NomeEmpresa.Text, p.EnderecoEmpresa1.Text, p.EnderecoEmpresa2.Text, p.CnpjEmpresa.Text,
                       p.LogoEmpresa};
  if (p.MultiEmpresa.Text != QLatin1String("S")) return c;
  std::optional<TCabecalhoEmpresa> linha;
  try {
    linha = LerCabecalhoEmpresa(p.VarnelRede, empresa);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("ERRO"), e.Mensagem);
    return c;
  }
  if (!linha) return c;
  // Name and both lines change together; an empty name keeps all three from the hub.
  if (!linha->Nome.isEmpty()) {
    c.Nome = linha->Nome;
    c.Linha1 = linha->Linha1;
    c.Linha2 = linha->Linha2;
  }
  c.Cnpj = linha->Cnpj;
  // Stays null without a readable logo: the block then keeps the hub's logo, while the session
  // field gets the null image.
  QPixmap propria;
  if (!linha->Logo.isEmpty() && propria.loadFromData(linha->Logo)) c.Logo = propria;
  if (Variaveis) {
    TVariaveis& v = *Variaveis;
    v.EmpresaCnpj = linha->Cnpj;
    v.EmpresaInscricaoEstadual = linha->InscricaoEstadual;
    v.EmpresaRazaoSocial = linha->RazaoSocial;
    v.EmpresaFantasia = linha->Fantasia;
    v.EmpresaEndereco = linha->Endereco;
    v.EmpresaNumero = linha->Numero;
    v.EmpresaBairro = linha->Bairro;
    v.EmpresaCep = linha->Cep;
    v.EmpresaTelefone = linha->Telefone;
    v.EmpresaLogomarca = propria;
  }
  return c;
}
