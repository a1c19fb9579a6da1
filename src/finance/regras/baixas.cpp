/*
 * Computes the ledger's finishing steps from the values passed in, without reading or writing the
 * database. LancarDiferenca returns the new rows for the caller to insert. SelecaoBaixa and
 * CompletarBaixa return the two halves of a batch settlement, the condition and the `set` clause,
 * and TiposBaixa pairs the open kind of the first with the settled kind of the second. The rest
 * builds cheque and boleto texts and picks grid colours.
 */
#include "finance/regras/baixas.h"

#include <cmath>

#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"

namespace RegrasBaixa {

namespace {

const QString kCrLfBaixas = QStringLiteral("\r\n");

bool tipoEm(const QString& tipo, std::initializer_list<const char*> tipos) {
  for (const char* t : tipos)
    if (tipo == QLatin1String(t)) return true;
  return false;
}

// A new row of a difference, with the title's party and the stamp.
TTitulo linhaDiferenca(const TTitulo& t, const QString& tipo, const QString& usuario, const QDateTime& agora) {
  // Fills only what every difference row has in common. Amounts, due and payment dates,
  // classification, history and kind of posting are left to LancarDiferenca, since they depend on
  // the destination.
  TTitulo n;
  n.Empresa = t.Empresa;
  n.Cliente = t.Cliente;
  n.Documento = DocumentoDiferenca(t.Documento);
  n.DataDocumento = t.DataDocumento;
  n.Conciliado = kConciliadoNao;
  n.Tipo = tipo;
  n.FormaPagamento = t.FormaPagamento;
  n.ClienteConta = t.ClienteConta;
  n.Operador = usuario;
  n.DataHoraAtualizado = agora;
  return n;
}

}  // namespace

QString CodigoDestino(DestinoDiferenca d) {
  switch (d) {
    case DestinoDiferenca::APagar: return TipoTitulo::APagar;
    case DestinoDiferenca::AReceber: return TipoTitulo::AReceber;
    case DestinoDiferenca::Pago: return TipoTitulo::Pago;
    case DestinoDiferenca::Recebido: return TipoTitulo::Recebido;
    case DestinoDiferenca::ComissaoPagar: return TipoTitulo::ComissaoAPagar;
    case DestinoDiferenca::ComissaoPaga: return TipoTitulo::ComissaoPaga;
  }
  // Reached only by a value outside the enumeration, which gets an empty code.
  return {};
}

bool DestinoAberto(DestinoDiferenca d) {
  return d == DestinoDiferenca::APagar || d == DestinoDiferenca::AReceber || d == DestinoDiferenca::ComissaoPagar;
}

// The cut comes before the suffix, so the result has at most 20 characters and "-D" is never lost.
// "NF 1001" becomes "NF 1001-D".
QString DocumentoDiferenca(const QString& documento) { return documento.left(18).trimmed() + QStringLiteral("-D"); }

QString ChavePrincipalObrigatorio(const QString& tipoTela) {
  // Kinds "2" and "4" use the receivables key; any other text, even an unknown kind, falls to the
  // payables one.
  return tipoEm(tipoTela, {"2", "4"}) ? QStringLiteral("PrincipalObrigaR") : QStringLiteral("principalobrigap");
}
QString ChaveSecundarioObrigatorio(const QString& tipoTela) {
  return tipoEm(tipoTela, {"2", "4"}) ? QStringLiteral("SecundarioObrigaR") : QStringLiteral("secundarioobrigap");
}

// Takes one of three routes: a single row classified on the panel when a receipt or commission
// listing sends the difference to a payable destination, a single open row for the other open
// destinations, or two settled rows for the remaining ones. The title itself is not changed; the
// result tells the caller what to do with it.
TLancamentoDiferenca LancarDiferenca(const TTitulo& t, const QString& tipoTela, const TEscolhaDiferenca& e,
                                     const QString& usuario, const QDateTime& agora) {
  TLancamentoDiferenca r;
  // The sign is dropped: 100 expected gives a difference of 10 whether 90 or 110 was paid. The
  // chosen destination, not the amount, says which way the money goes.
  const double d = std::fabs(t.ValorReal - t.ValorPrevisto);
  r.Diferenca = d;
  const DestinoDiferenca destino = e.Destino;
  r.TituloDistribuidor = destino == DestinoDiferenca::Pago || destino == DestinoDiferenca::Recebido;
  // Used by the two single-row routes; the pair of settled rows is always written as distributed.
  const QString lancamento = e.TipoLancamento.isEmpty() ? TipoLancamento::Normal : e.TipoLancamento;
  const bool caminhoReceber =
      (destino == DestinoDiferenca::APagar || destino == DestinoDiferenca::Pago ||
       destino == DestinoDiferenca::ComissaoPagar) &&
      tipoEm(tipoTela, {"2", "4", "6"});
  const auto classificar = [&](TTitulo& n) {
    n.CustoPrincipal = e.Principal;
    n.CustoSecundario = e.Secundario;
  };
  if (caminhoReceber) {
    // From a receipt: the difference becomes a payable (or a commission) of
    // its own, classified on the panel.
    const QString historico = e.Secundario + QStringLiteral(" Diferença Origem Recebido");
    TTitulo n = linhaDiferenca(t, CodigoDestino(destino), usuario, agora);
    classificar(n);
    n.TipoLancamento = lancamento;
    n.Historico = historico;
    n.ValorPrevisto = d;
    // A paid difference is settled along with its title, so it takes the title's dates and has its
    // paid amount filled. The other destinations get just the due date chosen on the panel and
    // remain open.
    if (destino == DestinoDiferenca::Pago) {
      n.DataVencimento = t.DataVencimento;
      n.DataPagamento = t.DataPagamento;
      n.ValorReal = d;
      r.Aviso = QStringLiteral("Diferença lançada em Contas Pagas !!!");
    } else {
      n.DataVencimento = e.Vencimento;
      r.Aviso = destino == DestinoDiferenca::APagar ? QStringLiteral("Diferença lançada em Contas a Pagar !!!")
                                                    : QStringLiteral("Diferença lançada em Comissões a Pagar !!!");
    }
    r.Novas.push_back(n);
    return r;
  }
  const QString codigo = CodigoDestino(destino);
  // Tested after the receipt route, which has already taken some of the open destinations. This
  // route and the next leave the notice empty.
  if (DestinoAberto(destino)) {
    TTitulo n = linhaDiferenca(t, codigo, usuario, agora);
    classificar(n);
    n.DataVencimento = e.Vencimento;
    n.ValorPrevisto = d;
    n.TipoLancamento = lancamento;
    n.Historico = QStringLiteral("Lançamento Automático de Diferença");
    r.Novas.push_back(n);
    return r;
  }
  // Settled destination: the original amount and the difference as two
  // distributed rows of the settled kind.
  TTitulo original = linhaDiferenca(t, codigo, usuario, agora);
  original.DataVencimento = t.DataVencimento;
  original.DataPagamento = t.DataPagamento;
  original.TipoLancamento = TipoLancamento::Distribuido;
  // Copied once the shared dates and kind of posting are set and before the rows part. With 100
  // expected and 110 paid, the first row carries 100 under the title's own classification and the
  // second 10 under the one chosen on the panel.
  TTitulo diferenca = original;
  original.ValorPrevisto = original.ValorReal = t.ValorPrevisto;
  original.CustoPrincipal = t.CustoPrincipal;
  original.CustoSecundario = t.CustoSecundario;
  original.Historico = t.Historico + QStringLiteral(" ( Diferença Valor Original )");
  diferenca.ValorPrevisto = diferenca.ValorReal = d;
  classificar(diferenca);
  diferenca.Historico = e.Secundario + QStringLiteral(" Lanç. Autom. de Diferença ");
  r.Novas = {original, diferenca};
  return r;
}

// --- batch settlement ------------------------------------------------------------

std::optional<std::pair<QString, QString>> TiposBaixa(const QString& tipoTela) {
  if (tipoTela == TipoTitulo::APagar) return std::pair{TipoTitulo::APagar, TipoTitulo::Pago};
  if (tipoTela == TipoTitulo::AReceber) return std::pair{TipoTitulo::AReceber, TipoTitulo::Recebido};
  if (tipoTela == TipoTitulo::ComissaoAPagar) return std::pair{TipoTitulo::ComissaoAPagar, TipoTitulo::ComissaoPaga};
  return std::nullopt;
}

// Column names carry their table because the activity filter may join `cliente`. Values are named
// with `s_` here and with `c_` in CompletarBaixa, so the two maps can be merged for one statement
// without a clash.
TSqlBaixa SelecaoBaixa(const TFiltroBaixa& f) {
  TSqlBaixa s;
  QStringList c;
  const auto tipos = TiposBaixa(f.Tipo);
  // A title counts as open when its paid amount is null, zero or negative. The null test is needed
  // because a comparison with null is not true in SQL.
  c << QStringLiteral("(recpag.valorreal<=0 or recpag.valorreal is null) and recpag.tipo=:s_tipo");
  // For a kind that has no settlement the condition is kept with "?" as its value, so that the
  // selection does not widen to every kind.
  s.Valores[QStringLiteral("s_tipo")] = tipos ? tipos->first : QStringLiteral("?");
  // Both ends of the period are included; a title without a due date is not selected.
  c << QStringLiteral("recpag.DataVencimento>=:s_vi") << QStringLiteral("recpag.DataVencimento<=:s_vf");
  s.Valores[QStringLiteral("s_vi")] = f.VencimentoInicio;
  s.Valores[QStringLiteral("s_vf")] = f.VencimentoFim;
  const auto igual = [&](const char* coluna, const char* nome, const QString& valor) {
    // A filter of blanks alone counts as not filled. Otherwise the value is bound as typed, with
    // any blanks around it.
    if (valor.trimmed().isEmpty()) return;
    c << QString::fromLatin1(coluna) + QStringLiteral("=:") + QLatin1String(nome);
    s.Valores[QString::fromLatin1(nome)] = valor;
  };
  igual("recpag.Empresa", "s_empresa", f.Empresa);
  igual("recpag.FormaPagamento", "s_forma", f.FormaPagamento);
  igual("recpag.Documento", "s_documento", f.Documento);
  igual("recpag.Cliente", "s_cliente", f.Cliente.toUpper());
  // The join is added only when an activity is asked for, because an inner join also drops the
  // titles whose customer has no matching register.
  if (!f.Atividade.trimmed().isEmpty()) {
    s.Juncao = QStringLiteral("inner join cliente on recpag.cliente=cliente.fantasia");
    igual("cliente.atividade", "s_atividade", f.Atividade);
  }
  s.Condicao = c.join(QStringLiteral(" and "));
  return s;
}

// Here Condicao holds the `set` clause, not a condition, and Juncao stays empty.
TSqlBaixa CompletarBaixa(const TCompletarBaixa& k, const QString& tipoBaixado, const QString& usuario,
                         const QDateTime& agora) {
  TSqlBaixa s;
  QString& c = s.Condicao;
  if (k.Pagamento.isValid()) {
    c = QStringLiteral("set recpag.datapagamento=:c_pagamento");
    s.Valores[QStringLiteral("c_pagamento")] = k.Pagamento;
  } else {
    // Without a chosen date, the assignment refers to the column, so each title gets its own due
    // date and not one date for the whole batch.
    c = QStringLiteral("set recpag.datapagamento=recpag.datavencimento");
  }
  // The batch settles in full: whatever was expected is recorded as paid, so no difference arises.
  c += QStringLiteral(" , recpag.valorreal=recpag.valorprevisto");
  // When not asked for, the column is left out, so a title already marked as reconciled keeps its
  // mark.
  if (k.Conciliado) {
    c += QStringLiteral(" ,recpag.conciliado=:c_conciliado");
    s.Valores[QStringLiteral("c_conciliado")] = kConciliadoSim;
  }
  c += QStringLiteral(" ,recpag.operador=:c_operador ,recpag.datahoraatualizado=:c_quando");
  s.Valores[QStringLiteral("c_operador")] = usuario;
  s.Valores[QStringLiteral("c_quando")] = agora;
  const auto escolha = [&](const char* coluna, const char* nome, const QString& valor) {
    // An empty choice leaves the title's own value in place instead of clearing it.
    if (valor.trimmed().isEmpty()) return;
    c += QStringLiteral(" ,recpag.") + QLatin1String(coluna) + QStringLiteral("=:") + QLatin1String(nome);
    s.Valores[QString::fromLatin1(nome)] = valor;
  };
  escolha("clienteconta", "c_conta", k.Conta);
  escolha("tipolancamento", "c_lancamento", k.TipoLancamento);
  escolha("formapagamento", "c_forma", k.Forma);
  // The change of kind takes the title out of reach of another run: settled from "1" to "3", it no
  // longer meets the kind condition of SelecaoBaixa.
  c += QStringLiteral(" ,recpag.tipo=:c_tipo");
  s.Valores[QStringLiteral("c_tipo")] = tipoBaixado;
  return s;
}

// --- cheques ---------------------------------------------------------------------

QString ValorCheque(double valor) {
  return QStringLiteral("* ") + RotinasNumero::TextoAgrupado(valor, 2, 15) + QStringLiteral(" *");
}

QString ExtensoCheque(double valor) {
  return QStringLiteral("( ") + RotinasNumero::ValorExtenso(valor) + QStringLiteral(" )x.x.x.x.x.x.x.x.x.x.x.x.x.x.");
}

TDataCheque DataCheque(const QDate& data) {
  // An invalid date gives three empty texts, and LinhaDataCheque then returns 35 blanks.
  if (!data.isValid()) return {};
  return {RotinasData::DiaDoisDigitos(data), RotinasData::NomeMes(data), RotinasData::AnoQuatroDigitos(data)};
}

QString LinhaDataCheque(const TDataCheque& d) {
  // The gaps are fixed and the month is not padded, so the year starts further right after a
  // longer month name.
  return d.Dia + QString(22, QLatin1Char(' ')) + d.Mes + QString(13, QLatin1Char(' ')) + d.Ano;
}

// --- boletos -----------------------------------------------------------------------

QString ComplementoBoleto(const TSacado& s) {
  QString r;
  // A filled CNPJ decides the form of the first line; the CPF is used only without one, and is
  // written even when empty.
  if (!s.Cgc.trimmed().isEmpty()) {
    // Expects the number stored without dots but with its slash and dash: "12345678/0001-90" is
    // cut into "12", "345", "678" and the 8 characters "/0001-90", giving "12.345.678/0001-90".
    const QString cnpj = s.Cgc.mid(0, 2) + QLatin1Char('.') + s.Cgc.mid(2, 3) + QLatin1Char('.') + s.Cgc.mid(5, 3) +
                         s.Cgc.mid(8, 8);
    // The trade name is shown only when it differs from the name, cut to 10 characters.
    r = s.Nome != s.Fantasia
            ? s.Nome + QStringLiteral(" (") + s.Fantasia.left(10) + QStringLiteral(")   CNPJ:") + cnpj
            : s.Nome + QStringLiteral("  CNPJ:") + cnpj;
  } else {
    r = s.Nome + QStringLiteral("   CPF:") + s.Cpf;
  }
  r += kCrLfBaixas;
  // The billing street alone decides. Once it is filled, district, city, state and postal code all
  // come from the billing fields, even if empty, so the two addresses are never mixed.
  if (!s.EnderecoCob.trimmed().isEmpty())
    r += s.EnderecoCob + QLatin1Char(' ') + s.BairroCob + kCrLfBaixas + s.CidadeCob + QStringLiteral(" - ") + s.UfCob +
         QStringLiteral(" - Cep:") + s.CepCob;
  else
    r += s.Endereco + QLatin1Char(',') + s.Numero + QLatin1Char(' ') + s.Bairro + kCrLfBaixas + s.Cidade +
         QStringLiteral(" - ") + s.Uf + QStringLiteral(" - Cep:") + s.Cep;
  return r;
}

// --- grid colours ----------------------------------------------------------------------

TCoresLinha CoresTitulo(const TTitulo& t, const QString& tipoTela, const QDate& hoje, bool marcado) {
  // Both colours start unset, and a title that meets none of the tests below keeps the grid's own.
  TCoresLinha c;
  const QColor branco(Qt::white);
  // Comes before the date tests, so such a title stays white on red in the receivables listing
  // whatever its due date.
  if (t.Tipo == TipoTitulo::FundoPerdido && tipoTela == TipoTitulo::AReceber) {
    c.Fundo = QColor(0xFF, 0, 0);
    c.Texto = branco;
  } else {
    const bool aberto = !t.DataPagamento.isValid();
    const auto pintar = [&](QColor texto) {
      c.Fundo = branco;
      c.Texto = texto;
    };
    // The first match wins, and the three date tests apply only to unpaid titles: overdue is red,
    // due today blue, more than 30 days ahead green. On 1 March a title due on 1 April is 31 days
    // away and turns green; one due on 31 March is 30 days away and goes on to the last test,
    // which looks at the listing kind.
    if (aberto && t.DataVencimento.isValid() && hoje > t.DataVencimento)
      pintar(QColor(0xFF, 0, 0));
    else if (aberto && hoje == t.DataVencimento)
      pintar(QColor(0, 0, 0xFF));
    else if (aberto && t.DataVencimento.isValid() && hoje.daysTo(t.DataVencimento) > 30)
      pintar(QColor(0, 0x80, 0));
    else if ((t.ValorReal > 0 && tipoEm(tipoTela, {"1", "2", "5"})) || (aberto && tipoEm(tipoTela, {"3", "4", "6"})))
      pintar(QColor(0, 0, 0x80));
  }
  // Runs last so that a mark replaces any colour chosen above, including the red background. Kinds
  // "2" and "4" get a light yellow background and the others cyan.
  if (marcado && tipoEm(tipoTela, {"1", "2", "3", "4", "5", "6"})) {
    c.Fundo = tipoEm(tipoTela, {"2", "4"}) ? QColor(0xFF, 0xFF, 0x9D) : QColor(0, 0xFF, 0xFF);
    c.Texto = QColor(Qt::black);
  }
  return c;
}

}  // namespace RegrasBaixa
