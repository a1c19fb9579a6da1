/*
 * Turns an NF-e model already in memory into the values of a purchase, through plain functions
 * that keep no state between calls. The supplier's document and the product search keys are needed
 * first, since MontarCompra takes the supplier and the found products as arguments. It then
 * gathers the note's totals, items and instalments into one result, matching products to items by
 * position.
 */
#include "nfe/regras/nfe_entrada_xml_regras.h"

#include "shared/rotinas_texto.h"

namespace NfeEntradaXml {

TFornecedorXml FornecedorDoXml(const TNFe& nfe) {
  const bool importacao = nfe.Ide.natOp == QLatin1String("IMPORTACAO");
  TFornecedorXml f;
  QString numero;
  const TEndereco* e = nullptr;
  if (importacao) {
    numero = nfe.Dest.CNPJCPF;
    f.Nome = nfe.Dest.xNome;
    f.Ie = nfe.Dest.IE;
    e = &nfe.Dest.EnderDest;
  } else {
    numero = nfe.Emit.CNPJCPF;
    f.Nome = nfe.Emit.xNome;
    f.Ie = nfe.Emit.IE;
    e = &nfe.Emit.EnderEmit;
  }
  f.Fone = e->fone;
  // The CEP is a number in the model, so its leading zeros are put back before the cut: 1310100
  // becomes "01310100" and then "01310-100".
  const QString cep = QStringLiteral("%1").arg(e->CEP, 8, 10, QLatin1Char('0'));
  f.Cep = cep.left(5) + QLatin1Char('-') + cep.mid(5);
  f.Logradouro = e->xLgr;
  f.Numero = e->nro;
  f.Bairro = e->xBairro;
  f.Municipio = e->xMun;
  f.Uf = e->UF;
  f.Pais = e->xPais;
  const QString digitos = RotinasTexto::SoNumeros(numero).trimmed();
  // The length of the trimmed text decides, punctuation counted, so the choice relies on bare
  // digits: 11 characters mean a CPF, 14 a CNPJ, and an empty number falls on the CPF side.
  f.Cpf = numero.trimmed().size() < 12;
  if (f.Cpf) {
    const QString c = digitos.rightJustified(11, QLatin1Char('0'));
    f.Coluna = QStringLiteral("cpf");
    f.Documento = c.left(3) + QLatin1Char('.') + c.mid(3, 3) + QLatin1Char('.') + c.mid(6, 3) + QLatin1Char('-') +
                  c.mid(9, 2);
    f.DocumentoPontuado = f.Documento;
  } else {
    // Padding to 14 keeps the slices in place when leading zeros were lost: 1234567000195 is read
    // as 01234567000195 and gives "01234567/0001-95".
    const QString c = digitos.rightJustified(14, QLatin1Char('0'));
    f.Coluna = QStringLiteral("cgc");
    f.Documento = c.left(8) + QLatin1Char('/') + c.mid(8, 4) + QLatin1Char('-') + c.mid(12, 2);
    f.DocumentoPontuado = c.left(2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('.') + c.mid(5, 3) +
                          QLatin1Char('/') + c.mid(8, 4) + QLatin1Char('-') + c.mid(12, 2);
  }
  return f;
}

// Works as a pair with ValorDaBusca, so both must get the same mode: 0 is cProd in `codigo`, 1
// cProd in `codigofornecedor`, 2 cEAN in `codigo`, 3 cEAN in `codigofornecedor`.
QString ColunaDaBusca(int modo) {
  return modo == 1 || modo == 3 ? QStringLiteral("codigofornecedor") : QStringLiteral("codigo");
}

QString ValorDaBusca(int modo, const TProd& prod) { return modo >= 2 ? prod.cEAN : prod.cProd; }

QString LimparDetalhada(const QString& texto) {
  QString r = texto;
  for (const QChar c : {QLatin1Char('\''), QLatin1Char('%'), QLatin1Char(';'), QLatin1Char('"'), QLatin1Char('\\'),
                        QLatin1Char('`')})
    r.remove(c);
  return r;
}

TCompraXml MontarCompra(const TNFe& nfe, const QList<TProdutoEntrada>& produtos, const QString& empresa,
                        const QString& numero, const QString& fornecedor, const QString& operador,
                        const QDate& hoje, bool comParcelas) {
  TCompraXml c;
  const TICMSTot& t = nfe.Total.ICMSTot;
  c.Empresa = empresa;
  c.Numero = numero;
  c.Fornecedor = fornecedor;
  c.Operador = operador;
  c.Data = hoje;
  c.Desconto = t.vDesc.Real();
  c.Importacao = t.vII.Real();
  c.Acrescimo = t.vOutro.Real();
  c.Frete = t.vFrete.Real();
  c.Total = t.vNF.Real();
  c.Observacao = nfe.InfAdic.infCpl + QStringLiteral("  ") + nfe.InfAdic.infAdFisco;
  // The width is a minimum: 123 gives "000123", while a number of seven digits or more stays
  // whole.
  c.Nf = QStringLiteral("%1").arg(nfe.Ide.nNF, 6, 10, QLatin1Char('0'));
  // Products pair with items by index and the shorter list ends the loop, so an item without a
  // product still needs its place in `produtos`, or the later ones shift onto wrong products.
  for (int i = 0; i < nfe.Det.Count() && i < produtos.size(); ++i) {
    const TDetCollectionItem& d = nfe.Det.Items(i);
    const TProdutoEntrada& p = produtos[i];
    TItemCompra it;
    it.RecnoProduto = p.Recno;
    it.Servico = p.Servico;
    it.Codigo = p.Codigo;
    it.CodigoFornecedor = p.CodigoFornecedor.trimmed().isEmpty() ? d.Prod.cEAN : p.CodigoFornecedor;
    it.Descricao = p.Descricao;
    const QString detalhada = !d.infAdProd.trimmed().isEmpty() ? d.infAdProd
                              : !d.Prod.xProd.trimmed().isEmpty() ? d.Prod.xProd
                                                                   : p.Descricao;
    it.Detalhada = LimparDetalhada(detalhada);
    it.Unidade = d.Prod.uCom;
    it.Qtde = d.Prod.qCom.Real();
    it.PrecoVenda = d.Prod.vUnCom;
    const TICMS& icms = d.Imposto.ICMS;
    it.Icms = icms.pICMS.Real();
    it.IcmsSubstituicao = icms.pICMSST.Real();
    it.Ipi = d.Imposto.IPI.pIPI.Real();
    it.VlIpi = d.Imposto.IPI.vIPI.Real();
    // A note of the Simples Nacional gives its CSOSN; the margin is kept as
    // the fraction the movement uses.
    it.SitTrib = OrigToStr(icms.orig) +
                 (icms.CSOSN != TpcnCSOSNIcms::csosnVazio ? CSOSNIcmsToStr(icms.CSOSN) : CSTICMSToStr(icms.CST));
    it.Mva = icms.pMVAST.Real() / 100;
    it.Total = d.Prod.vProd.Real();
    c.Itens << it;
  }
  if (comParcelas) {
    const int n = nfe.Cobr.Dup.Count();
    const auto dois = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (int i = 0; i < n; ++i) {
      const TDupCollectionItem& d = nfe.Cobr.Dup.Items(i);
      TParcelaCompra p;
      // Instalments are numbered by position: with `numero` "CP100" and two of them, the first is
      // "CP100-F01" with "01/02" in its history.
      p.Documento = numero + QStringLiteral("-F") + dois(i + 1);
      p.Vencimento = d.dVenc.date();
      p.Valor = d.vDup.Real();
      p.Historico = QStringLiteral("Pag. Pré, Prestação ") + dois(i + 1) + QLatin1Char('/') + dois(n) +
                    QStringLiteral(" Ref.: ") + numero + QStringLiteral(" Associado a NFe: ") + nfe.infNFe.ID;
      c.Parcelas << p;
    }
  }
  return c;
}

}  // namespace NfeEntradaXml
