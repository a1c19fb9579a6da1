/*
 * Prints a DAV from the query texts its callers pass, on the fiscal printer, on an A4 form or as
 * raw 80-column text. The A4 and DAV-OS routes share one filling step that runs the queries and
 * writes the form's fields; the DAV-OS then adds its number, phones and vehicle texts before the
 * form is handed over for delivery. The matrix route collects its data in a plain structure and
 * prints only once everything has been read. On both paper routes a database error ends in a
 * message and no print.
 */
#include "stock/impressao_dav.h"

#include <memory>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "printing/cabecalho_empresa.h"
#include "printing/nota_simples_dav.h"
#include "printing/pre_impressao_relatorio.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "stock/dados/impressao_dav_dados.h"
#include "stock/regras/impressao_dav.h"

namespace {

// Runs the caller's text as it stands, with no values bound, and leaves the cursor on the first
// row. An ErroBanco is not caught here, so each call has to sit inside the caller's try block.
TConsulta abrirConsultaDav(const QString& sql) {
  TConsulta q(&AtalhosHub::hub().VarnelRede);
  q.SetSQL(sql);
  q.Open();
  return q;
}

// A query without rows and a column the query does not bring both give an empty text, so header
// queries over different tables can go through the same filling code.
QString textoDav(const TConsulta& q, const char* campo) {
  if (q.Eof()) return QString();
  const auto f = q.FindField(QLatin1String(campo));
  return f ? f->AsString() : QString();
}

// Follows the rule of textoDav, with 0 for a missing row or column.
double numeroDav(const TConsulta& q, const char* campo) {
  if (q.Eof()) return 0;
  const auto f = q.FindField(QLatin1String(campo));
  return f ? f->AsFloat() : 0;
}

bool multiEmpresaDav() { return AtalhosHub::hub().MultiEmpresa.Text == QLatin1String("S"); }

// The A4 form of a DAV filled from its header, items and payments: the
// company heading with its phone, the customer and its document (and, on
// the DAV-OS, its phones), the number, the item count, the totals and the
// notes. False (after the message) when the document cannot be read.
bool preencherDavA4(TNotaSimplesDav& form, const QString& sqlCabecalho, const QString& sqlItens,
                    const QString& sqlPagamentos, const QString& extra, TDestinatarioDav* destinatario) {
  TFormProceda& p = AtalhosHub::hub();
  try {
    const TConsulta cabecalho = abrirConsultaDav(sqlCabecalho);
    TConsulta itens = abrirConsultaDav(sqlItens);
    const QString empresa = textoDav(cabecalho, "empresa");
    form.LerItens(itens);
    QList<RegrasImpressaoDav::TQuantidadeItem> quantidades;
    // LerItens has just been given this same cursor, so the rows are taken again from the first
    // one; without First() the count could start wherever that call left off.
    for (itens.First(); !itens.Eof(); itens.Next())
      quantidades << RegrasImpressaoDav::TQuantidadeItem{textoDav(itens, "tipo"), numeroDav(itens, "qtde")};
    const TCabecalhoImpresso c = CabecalhoEmpresa(empresa);
    TImpressaoDavDados dados(p.VarnelRede);
    // In a multi-company setup the phone lookup also depends on the document's own company, not on
    // the session's default one.
    form.QrNomeEmitente = c.Nome + QLatin1Char(' ') + dados.TelefoneEmpresa(multiEmpresaDav(), empresa);
    form.QrEmitenteCnpj = c.Cnpj;
    form.Imagem = c.Logo;
    const QString cliente = textoDav(cabecalho, "cliente");
    const TDestinatarioDav d = dados.Destinatario(cliente);
    form.QrDestinatarioNome = cliente;
    // CPF and CGC are joined by a space without testing which of them is filled; a customer not
    // found leaves the field empty.
    form.QrDestinatarioCnpj = d.Achado ? d.Cpf + QLatin1Char(' ') + d.Cgc : QString();
    // Only the DAV-OS passes a target here, which spares it a second customer lookup for the
    // phones.
    if (destinatario) *destinatario = d;
    form.RodapeNaBase = p.OpcaoAtiva(QStringLiteral("davrodapefinal"));
    form.QrNumero = textoDav(cabecalho, "numero");
    form.QrVendedor = textoDav(cabecalho, "vendedor");
    form.QrClienteCiente = cliente;
    form.QtdeItens = RotinasNumero::TextoGeral(RegrasImpressaoDav::QuantidadeItensA4(quantidades));
    // The header's total is already net of the discount, so the gross sum is rebuilt by adding it
    // back: a total of 90 with a discount of 10 prints 100 as sum, 10 as discount and 90 as net.
    const double total = numeroDav(cabecalho, "total"), desconto = numeroDav(cabecalho, "descontototal");
    form.Liquido = RotinasNumero::TextoAgrupado(total, 2, 15);
    form.Desconto = RotinasNumero::TextoAgrupado(desconto, 2, 15);
    form.Soma = RotinasNumero::TextoAgrupado(total + desconto, 2, 15);
    QStringList notas;
    // The payments are optional; a blank query text skips them, and the notes then hold at most
    // the extra text.
    if (!sqlPagamentos.trimmed().isEmpty()) {
      const int decimais = RotinasNumero::DecimaisConfigurados();
      for (TConsulta pagamentos = abrirConsultaDav(sqlPagamentos); !pagamentos.Eof(); pagamentos.Next()) {
        RegrasImpressaoDav::TPagamentoDav pg;
        pg.Nf = textoDav(pagamentos, "nf");
        pg.Documento = textoDav(pagamentos, "documento");
        pg.Vencimento = textoDav(pagamentos, "datavencimento");
        pg.Pagamento = textoDav(pagamentos, "datapagamento");
        pg.FormaPagamento = textoDav(pagamentos, "formapagamento");
        pg.NumeroDocumento = textoDav(pagamentos, "numerodocumento");
        pg.ValorReal = numeroDav(pagamentos, "valorreal");
        // The amount really paid wins over the expected one: valorreal 0 with valorprevisto 50
        // carries 50 forward, while valorreal 48 carries 48.
        const double valor = pg.ValorReal > 0 ? pg.ValorReal : numeroDav(pagamentos, "valorprevisto");
        // The amount goes through the administration rate of its payment form before it is
        // formatted. It uses the configured number of decimals, unlike the totals above, which
        // have two.
        pg.ValorFormatado = RotinasNumero::TextoAgrupado(
            p.TaxaAdministracao(pg.FormaPagamento, textoDav(pagamentos, "recno"), valor,
                                sqlPagamentos),
            decimais, 15);
        // The rule may give a blank line for a payment; it is dropped so that the notes get no
        // gaps.
        const QString linha = RegrasImpressaoDav::LinhaPagamentoDav(pg, p.Moeda.Text);
        if (!linha.trimmed().isEmpty()) notas << linha;
      }
    }
    // Added after the loop, so the caller's text stands below the payment lines.
    if (!extra.trimmed().isEmpty()) notas << extra;
    form.QrMemo1 = notas.join(QLatin1Char('\n'));
  } catch (const ErroBanco& e) {
    // The form may be partly filled at this point; the false result makes the callers drop it
    // instead of delivering it.
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

}  // namespace

// Reads the company's state and the terminal's DAV model first, since the choice of printer rests
// on both. If that read fails, the message is shown and the choice still runs, with whatever was
// not read left empty.
void ImprimirDav(const QString& sqlCabecalho, const QString& sqlItens, const QString& modo,
                 const QString& sqlPagamentos, const QString& extra, QWidget* foco) {
  TFormProceda& p = AtalhosHub::hub();
  QString sigla, modelo;
  try {
    sigla = TImpressaoDavDados(p.VarnelRede).SiglaEstado(multiEmpresaDav(), p.EmpresaPadrao.Text);
    modelo = ModeloDavTerminal(p.VarnelLocal);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
  switch (RegrasImpressaoDav::Meio(sigla, IdentidadeEcf().ImpressoraFiscal, modelo)) {
    case RegrasImpressaoDav::MeioDav::Fiscal:
      // The fiscal route takes only the mode and the two main queries; payments and extra text are
      // not passed on. Without a fiscal printer object nothing is printed.
      if (GrImpFiscal) GrImpFiscal->ImprimirDavFiscal(modo, sqlCabecalho, sqlItens);
      break;
    case RegrasImpressaoDav::MeioDav::A4:
      ImprimirDavA4(sqlCabecalho, sqlItens, modo, sqlPagamentos, extra);
      break;
    case RegrasImpressaoDav::MeioDav::Matricial:
      ImprimirDavMatricial(sqlCabecalho, sqlItens, modo, sqlPagamentos, extra);
      break;
    case RegrasImpressaoDav::MeioDav::Nenhum:
      break;
  }
  // Reached from each branch of the switch, also when nothing was printed, so the caller's control
  // gets the focus back.
  TFormProceda::FocaControle(foco);
}

// Gathers everything into `dav` inside the try block and sends the first text only after it, so a
// database error cannot leave half a document on the paper.
void ImprimirDavMatricial(const QString& sqlCabecalho, const QString& sqlItens, const QString&, const QString&,
                          const QString&) {
  TFormProceda& p = AtalhosHub::hub();
  RegrasImpressaoDav::TDavMatricial dav;
  try {
    const TConsulta cabecalho = abrirConsultaDav(sqlCabecalho);
    TConsulta itens = abrirConsultaDav(sqlItens);
    const QString empresa = textoDav(cabecalho, "empresa");
    // The session's company fields, refreshed for the document's company.
    CabecalhoEmpresa(empresa);
    // The fields are copied after CabecalhoEmpresa has refreshed them; taken earlier, they could
    // belong to another company. Without the session object the heading fields stay at their
    // defaults.
    if (Variaveis) {
      dav.Fantasia = Variaveis->EmpresaFantasia;
      dav.Telefone = Variaveis->EmpresaTelefone;
      dav.RazaoSocial = Variaveis->EmpresaRazaoSocial;
      dav.Cnpj = Variaveis->EmpresaCnpj;
      dav.InscricaoEstadual = Variaveis->EmpresaInscricaoEstadual;
      dav.Endereco = Variaveis->EmpresaEndereco;
      dav.Bairro = Variaveis->EmpresaBairro;
      dav.Numero = Variaveis->EmpresaNumero;
      dav.Cep = Variaveis->EmpresaCep;
    }
    dav.Cliente = textoDav(cabecalho, "cliente");
    TImpressaoDavDados dados(p.VarnelRede);
    const TDestinatarioDav d = dados.Destinatario(dav.Cliente);
    dav.FoneResidencial = d.FoneResidencial;
    dav.FoneComercial = d.FoneComercial;
    dav.CgcCliente = d.Cgc;
    dav.CpfCliente = d.Cpf;
    dav.InscricaoCliente = d.InscricaoEstadual;
    dav.EnderecoCliente = d.Endereco;
    dav.BairroCliente = d.Bairro;
    dav.NumeroCliente = d.Numero;
    dav.CepCliente = d.Cep;
    dav.Data = p.DataDisplay.Text;
    dav.Hora = p.HoraDisplay.Text;
    dav.NumeroDav = textoDav(cabecalho, "numero");
    dav.Vendedor = textoDav(cabecalho, "vendedor");
    dav.Decimais = RotinasNumero::DecimaisConfigurados();
    dav.Adicional = p.OpcaoAtiva(QStringLiteral("davmatricialimprimiradicional"));
    // The query was opened above and not moved since, so the loop starts on the first item without
    // First().
    for (; !itens.Eof(); itens.Next()) {
      RegrasImpressaoDav::TItemDavMatricial i;
      i.Tipo = textoDav(itens, "tipo");
      i.Codigo = textoDav(itens, "codigo");
      i.Descricao = textoDav(itens, "descricao");
      i.Unidade = textoDav(itens, "unidade");
      i.Qtde = numeroDav(itens, "qtde");
      i.PrecoVenda = numeroDav(itens, "precovenda");
      i.VlDesconto = numeroDav(itens, "vldesconto");
      i.Total = numeroDav(itens, "total");
      // Costs one more lookup per item, so it runs only when the option asks for the additional
      // texts, and not for items of type R or E.
      if (dav.Adicional && i.Tipo != QLatin1String("R") && i.Tipo != QLatin1String("E")) {
        const TExtraItemDav e = dados.ExtraDoItem(empresa, i.Codigo);
        i.Referencia = e.Referencia;
        i.Marca = e.Marca;
        i.Localizacao = e.Localizacao;
      }
      dav.Itens << i;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  // The last two flags frame the run: the first is set on this opening call alone, the second on
  // the closing call alone, both with empty text. The document's lines have to go between them.
  ImprimirDos(QStringLiteral("P"), QString(), nullptr, false, QString(), true, false);
  for (const QString& linha : RegrasImpressaoDav::LinhasDavMatricial(dav))
    ImprimirDos(QStringLiteral("P"), linha, nullptr, false, QString(), false, false);
  ImprimirDos(QStringLiteral("P"), QString(), nullptr, false, QString(), false, true);
}

// Owns the form until it is moved into EntregarRelatorio; when filling fails, the early return
// destroys it and nothing is delivered.
void ImprimirDavA4(const QString& sqlCabecalho, const QString& sqlItens, const QString& modo,
                   const QString& sqlPagamentos, const QString& extra) {
  auto form = std::make_unique<TNotaSimplesDav>();
  if (!preencherDavA4(*form, sqlCabecalho, sqlItens, sqlPagamentos, extra, nullptr)) return;
  EntregarRelatorio(nullptr, std::move(form), modo);
}

// Fills the form like the plain A4 print but also asks for the customer found, whose phones this
// form shows. The caller's `numeroDav` and the vehicle texts do not come from the queries.
void ImprimirDavOs(const QString& sqlCabecalho, const QString& sqlItens, const QString& modo,
                   const QString& sqlPagamentos, const QString& extra, QWidget* foco, const QString& numeroDav,
                   const TVeiculoDavOs& veiculo) {
  auto form = std::make_unique<TNotaSimplesDavOs>();
  TDestinatarioDav d;
  if (!preencherDavA4(*form, sqlCabecalho, sqlItens, sqlPagamentos, extra, &d)) return;
  // The header's number is saved before the next line replaces QrNumero; swapping the two would
  // lose it, and NumeroDavOs needs it as its second argument.
  form->QrNumero1 = form->QrNumero;
  form->QrNumero = RegrasImpressaoDav::NumeroDavOs(numeroDav, form->QrNumero1);
  form->QrFoneComercial = d.FoneComercial;
  form->QrFoneResidencial = d.FoneResidencial;
  form->LbPlaca = veiculo.Placa;
  form->LbMarca = veiculo.Marca;
  form->LbModelo = veiculo.Modelo;
  form->LbAno = veiculo.Ano;
  form->LbCor = veiculo.Cor;
  form->LbChassi = veiculo.Chassi;
  form->LbObservacao = veiculo.Observacao;
  form->LbDefeito = veiculo.Defeito;
  // Set before the delivery, so that the control is already known when the report takes over.
  FocoAposImpressao = foco;
  EntregarRelatorio(nullptr, std::move(form), modo);
  TFormProceda::FocaControle(foco);
}
