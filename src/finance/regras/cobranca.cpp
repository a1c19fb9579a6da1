/*
 * Holds the rules of the collection screen: which overdue titles are listed, how they are grouped
 * by age and coloured, how a contact is checked, how a debt is split into instalments, and the
 * texts of letters and receipts. MontarSelecao turns the filter into SQL conditions together with
 * a readable description, and TSelecao::Cauda makes them the tail of a query that the caller
 * completes and runs. The functions keep no state, and today's date or the current time comes in
 * as an argument, so the parts of one listing agree only if the caller passes the same day to all
 * of them.
 */
#include "finance/regras/cobranca.h"

#include <QLocale>
#include <cmath>

#include "platform/banco.h"
#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"

namespace RegrasCobranca {

namespace {

// Whether the text could be read is not reported, so the callers here first test the field with
// DataPreenchida.
QDate dataCobranca(const QString& texto) {
  QDate d;
  RotinasValidacao::LeData(texto.trimmed(), &d);
  return d;
}
// Expects a valid date: a null one has an empty text and would give the literal ''.
QString dataSqlCobranca(const QDate& d) { return QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\''); }
// The wildcard stands only at the end, so a filter finds the values that begin with the typed
// text.
QString likeCobranca(const QString& texto) { return QLatin1Char('\'') + EscaparSql(texto) + QStringLiteral("%'"); }
// Only the right side is cut; blanks on the left stay part of the searched text.
QString semDireitaCob(const QString& s) {
  int n = int(s.size());
  while (n > 0 && s.at(n - 1).isSpace()) --n;
  return s.left(n);
}
// Cuts a value to the centavo towards zero (the plan never rounds up).
double truncaCobranca(double v) {
  // The 1e-6 makes up for binary fractions: 0.29 x 100 is held as slightly less than 29, and a
  // plain floor would give 0.28. Negative values use ceil, so they too move towards zero.
  const double c = v * 100.0;
  return (c >= 0 ? std::floor(c + 1e-6) : std::ceil(c - 1e-6)) / 100.0;
}
// Rounds to the nearest centavo. It also removes the tiny errors that additions and subtractions
// of doubles leave behind, which truncaCobranca could otherwise turn into a lost centavo.
double centavoCobranca(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

// Needs a condition, since "where" is always written. MontarSelecao guarantees one: it adds the
// overdue limit and the title type whatever the filter holds. `Juncao` brings its own leading
// blank or is empty.
QString TSelecao::Cauda() const { return QStringLiteral("from recpag") + Juncao + QStringLiteral(" where ") + Condicao; }

// Gathers the filled dates with the name of their control and a readable name for messages. Blank
// dates are left out.
std::vector<RegrasContas::TDataFiltro> DatasDoFiltro(const TFiltroCobranca& f) {
  std::vector<RegrasContas::TDataFiltro> d;
  const auto por = [&d](const char* controle, const char* campo, const QString& texto) {
    if (RegrasContas::DataPreenchida(texto))
      d.push_back({QString::fromLatin1(controle), QString::fromUtf8(campo), texto, false});
  };
  por("InicioPrevisto", "a data Início Vencimento", f.InicioPrevisto);
  por("FimPrevisto", "a data Fim Vencimento", f.FimPrevisto);
  por("InicioRealizado", "a data Início Pagamento", f.InicioRealizado);
  por("FimRealizado", "a data Fim Pagamento", f.FimRealizado);
  por("InicioEmissao", "a data Início da Emissão", f.InicioEmissao);
  por("FimEmissao", "a data Fim da Emissão", f.FimEmissao);
  por("DataRetorno", "a data Retorno", f.DataRetorno);
  // The contact date counts only when the return date is blank, the same precedence that
  // MontarSelecao uses; the two must be changed together.
  if (!RegrasContas::DataPreenchida(f.DataRetorno)) por("DataContato", "a data Contato", f.DataContato);
  return d;
}

// Each filter adds its condition to `c`, and most add a piece of text to `desc` in the same step,
// so a new filter should do both. The conditions are joined with "and" at the end, which is why
// those containing an "or" bring their own parentheses.
TSelecao MontarSelecao(const TFiltroCobranca& f, const QDate& hoje) {
  TSelecao s;
  QStringList c;
  QString& desc = s.Descricao;
  const QString registro = semDireitaCob(f.Registro);
  // A record number takes the place of the customer, but the other filters still apply: a record
  // that is not overdue enough is not found by its number either. Neither of the two is added to
  // the description.
  if (!registro.isEmpty())
    c << QStringLiteral("recpag.recno=") + TextoSql(registro.trimmed());
  else if (!semDireitaCob(f.Cliente).isEmpty())
    c << QStringLiteral("recpag.Cliente like ") + likeCobranca(semDireitaCob(f.Cliente));
  const auto texto = [&](const QString& valor, const char* coluna, const char* rotulo) {
    if (valor.isEmpty()) return;
    c << QLatin1String(coluna) + QStringLiteral(" like ") + likeCobranca(valor);
    if (rotulo) desc += QString::fromUtf8(rotulo) + valor + QLatin1Char(')');
  };
  // `condicao` already ends with its comparison operator, and only the quoted date is added. The
  // limits are inclusive at both ends.
  const auto data = [&](const QString& valor, const char* condicao, const char* rotulo) {
    if (!RegrasContas::DataPreenchida(valor)) return;
    c << QLatin1String(condicao) + dataSqlCobranca(dataCobranca(valor));
    desc += QString::fromUtf8(rotulo) + valor.trimmed() + QLatin1Char(')');
  };
  texto(f.Cheque, "recpag.NumeroDocumento", " (Ch/Ct/Bc=");
  texto(f.Principal, "recpag.CustoPrincipal", " (Principal=");
  texto(f.Secundario, "recpag.CustoSecundario", " (Secundario=");
  data(f.InicioPrevisto, "recpag.DataVencimento>=", " (Vencimento>=");
  data(f.FimPrevisto, "recpag.DataVencimento<=", " (Vencimento<=");
  data(f.InicioRealizado, "recpag.DataPagamento>=", " (Pagamento>=");
  data(f.FimRealizado, "recpag.DataPagamento<=", " (Pagamento<=");
  texto(semDireitaCob(f.Historico), "recpag.Historico", " (Histórico=");
  // Restricts only when some but not all companies are chosen. None chosen and all chosen both
  // mean no condition, and with 2 of 3 chosen the two are joined by "or". The parentheses are
  // needed because "and" binds tighter than "or" in SQL.
  if (f.EmpresaVisivel && !f.Empresas.isEmpty() && f.Empresas.size() < f.TotalEmpresas) {
    QStringList ou;
    for (const QString& e : f.Empresas) {
      ou << QStringLiteral("recpag.Empresa=") + TextoSql(e);
      s.DescricaoEmpresas += QStringLiteral("(Emp=") + e.left(3) + QLatin1Char(')');
    }
    c << QLatin1Char('(') + ou.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  const QString forma = semDireitaCob(f.FormaPag);
  if (!forma.isEmpty()) {
    c << QStringLiteral("recpag.FormaPagamento=") + TextoSql(forma);
    desc += QStringLiteral("(Forma Pag=") + forma + QLatin1Char(')');
  }
  texto(semDireitaCob(f.Documento), "recpag.Documento", " (Documento=");
  const double menor = RotinasNumero::TextoParaValor(f.MenorValor);
  const double maior = RotinasNumero::TextoParaValor(f.MaiorValor);
  // Zero or a negative amount means no limit, so an empty field does not hide titles.
  if (menor > 0) {
    c << QStringLiteral("recpag.ValorPrevisto>='") + RotinasNumero::NumeroSql(menor) + QLatin1Char('\'');
    desc += QStringLiteral(" (Valor R$ >=") + f.MenorValor + QLatin1Char(')');
  }
  if (maior > 0) {
    c << QStringLiteral("recpag.ValorPrevisto<='") + RotinasNumero::NumeroSql(maior) + QLatin1Char('\'');
    desc += QStringLiteral(" (Valor R$ <=") + f.MaiorValor + QLatin1Char(')');
  }
  if (menor > 0 && maior > 0)
    desc += QStringLiteral(" (Valor R$ >=") + f.MenorValor + QStringLiteral(" Valor R$ <=") + f.MaiorValor +
            QLatin1Char(')');
  data(f.InicioEmissao, "recpag.DataDocumento>=", " (Emissão>=");
  data(f.FimEmissao, "recpag.DataDocumento<=", " (Emissão<=");
  // At least one day is always taken, and the comparison is strict. On 10 March with 1 day the
  // limit is 9 March, so the latest due date listed is 8 March.
  const int dias = f.Dias < 1 ? 1 : f.Dias;
  c << QStringLiteral("recpag.DataVencimento<") + dataSqlCobranca(hoje.addDays(-dias));
  desc += QStringLiteral(" (atraso<=") + QString::number(dias) + QLatin1Char(')');
  // Both kinds ticked list both kinds.
  const bool vencido = f.Vencido || !f.Perdido;
  // With neither box ticked `vencido` is true, so the last branch runs and lists type 2 alone. A
  // type condition is therefore present in every selection.
  if (f.Perdido && vencido) {
    c << QStringLiteral("(recpag.tipo=2 or recpag.tipo=8)");
    desc += QStringLiteral(" (Fundos Perdidos)");
  } else if (f.Perdido) {
    c << QStringLiteral("recpag.tipo=8");
    desc += QStringLiteral(" (Fundos Perdidos)");
  } else {
    c << QStringLiteral("recpag.tipo=2");
  }
  if (!f.Vendedor.isEmpty()) {
    // The join is added only for this filter. It matches the title's customer text with the
    // customer's `fantasia`, so titles without such a customer drop out of the list.
    s.Juncao += QStringLiteral(" join cliente on recpag.cliente=cliente.fantasia");
    c << QStringLiteral("cliente.vendedor like ") + likeCobranca(f.Vendedor);
  }
  // Takes the whole day, from 00:00:00 to 23:59:59, because the columns hold a time as well. The
  // join gives one row for each title and matching contact, so a customer with two contacts in
  // that day has each title twice in the joined rows.
  const auto dia = [&](const QString& valor, const char* coluna) {
    const QString d = dataCobranca(valor).toString(Qt::ISODate);
    s.Juncao += QStringLiteral(" join ocorreu on recpag.cliente=ocorreu.cliente");
    c << QStringLiteral("ocorreu.") + QLatin1String(coluna) + QStringLiteral(">='") + d + QStringLiteral(" 00:00:00'");
    c << QStringLiteral("ocorreu.") + QLatin1String(coluna) + QStringLiteral("<='") + d + QStringLiteral(" 23:59:59'");
    desc += QStringLiteral(" (Retorno=") + valor.trimmed() + QLatin1Char(')');
  };
  // The three contact filters exclude one another, in this order. That keeps `ocorreu` from being
  // joined twice under the same name, which SQL would refuse as ambiguous.
  if (RegrasContas::DataPreenchida(f.DataRetorno)) {
    dia(f.DataRetorno, "datahoraretornar");
  } else if (RegrasContas::DataPreenchida(f.DataContato)) {
    dia(f.DataContato, "datahoracontato");
  } else if (f.NaoCobrado) {
    // Customers with no contact at all.
    c << QStringLiteral("not exists (select 1 from ocorreu where ocorreu.cliente=recpag.cliente)");
    desc += QStringLiteral(" (Não Cobrado)");
  }
  s.Condicao = c.join(QStringLiteral(" and "));
  return s;
}

// The four conditions do not overlap and together cover every due date. With today 31 March 2025
// the limits are 1 March, 30 January and 31 December 2024. A title due on 1 March is in the first
// band, while one due on 30 January or on 31 December is in the third.
std::array<QString, 4> CondicoesFaixas(const QDate& hoje) {
  const QString d30 = dataSqlCobranca(hoje.addDays(-30)), d60 = dataSqlCobranca(hoje.addDays(-60)),
                d90 = dataSqlCobranca(hoje.addDays(-90));
  const QString v = QStringLiteral("recpag.datavencimento");
  return {v + QStringLiteral(">=") + d30, v + QStringLiteral("<") + d30 + QStringLiteral(" and ") + v +
                                              QStringLiteral(">") + d60,
          v + QStringLiteral("<=") + d60 + QStringLiteral(" and ") + v + QStringLiteral(">=") + d90,
          v + QStringLiteral("<") + d90};
}

// The same bands as CondicoesFaixas, worked out in memory, so the borders must stay equal in both
// or the sums will not match the rows. Exactly 30 days late is band 0, exactly 60 or 90 is band 2.
// A title not yet due is band 0.
int Faixa(const QDate& vencimento, const QDate& hoje) {
  if (vencimento >= hoje.addDays(-30)) return 0;
  if (vencimento > hoje.addDays(-60)) return 1;
  if (vencimento >= hoje.addDays(-90)) return 2;
  return 3;
}

QString RotuloFaixa(int faixa, double soma) {
  static const char* const rotulos[] = {" Até 30 = ", " Maior 30 = ", " Maior 60 = ", " Maior 90 = "};
  // The index is held within 0 to 3, so a band outside the range takes the nearest label instead
  // of reading past the array.
  return QString::fromUtf8(rotulos[qBound(0, faixa, 3)]) + RotinasNumero::TextoAgrupado(soma, 2, 10);
}

QString Legenda(int quantidade, double total) {
  return QStringLiteral("Arquivo de Cobrança => ") + QString::number(quantidade) +
         QStringLiteral(" Registro(s) ( Total Débitos R$: ") + RotinasNumero::TextoAgrupado(total, 2, 10) +
         QStringLiteral(" )");
}

// Both lists add up to 96. With several companies there is one more column, and the first two, 7 +
// 25, take the room of the single 32.
std::vector<int> LargurasTitulos(bool multiEmpresa) {
  if (multiEmpresa) return {7, 25, 12, 10, 10, 12, 10, 4, 6};
  return {32, 14, 10, 10, 10, 10, 4, 6};
}
std::vector<int> LargurasContatos() { return {14, 13, 17, 23, 12}; }

// The later tests overwrite the earlier ones, so their order is the precedence: selection first,
// then age, then the mark. A marked row 45 days late shows the colour of its age, and the mark's
// colour is seen only up to 30 days. Days 60 and 90 both belong to the middle band, as in Faixa.
TCores CorLinha(int dias, bool marcado, bool selecionado) {
  TCores c;
  if (marcado) c = {0x00FFFF, 0x000000};
  if (dias > 30 && dias < 60) c = {0xFFA87D, 0x000000};
  if (dias >= 60 && dias <= 90) c = {0xFF0000, 0xFFFFFF};
  if (dias > 90) c = {0x000000, 0xFFFFFF};
  if (selecionado) c = {0xFFFF00, 0x000000};
  return c;
}

// Takes the charges from AtrasoListado but replaces its day count with plain calendar days, so
// whatever that function put in `Dias` is lost. A title due on 5 March gives 5 on 10 March, a
// title not yet due gives a negative count, and one without a due date gives 0.
RegrasTitulo::TAtraso Atraso(const TTitulo& t, const QDate& hoje, const std::optional<RegrasContas::TTaxas>& cliente,
                             double multaEmpresa, double jurosEmpresa) {
  RegrasTitulo::TAtraso a = RegrasContas::AtrasoListado(t, hoje, cliente, multaEmpresa, jurosEmpresa, true);
  a.Dias = t.DataVencimento.isValid() ? int(t.DataVencimento.daysTo(hoje)) : 0;
  return a;
}

// Answers the first refusal found, with the name of the field it concerns, and an empty TRecusa
// when the contact is accepted. The blank test comes before the registered test, so an empty
// occurrence gets its own message.
RegrasContas::TRecusa ConferirContato(const TContato& c, const QDateTime& agora, bool retornoObrigatorio) {
  const auto recusa = [](const char* texto, const char* campo) {
    return RegrasContas::TRecusa{QString::fromUtf8(texto), QString::fromLatin1(campo)};
  };
  if (c.Ocorrencia.trimmed().isEmpty())
    return recusa(" Tipo de Ocorrência não pode ficar em Branco !!!", "OCORRENCIA");
  if (!c.OcorrenciaCadastrada) return recusa(" Tipo de Ocorrência não Cadastrada Verifique !!!", "OCORRENCIA");
  // A return time equal to the current one is refused too. This holds even when the return is
  // optional: a time that is given must lie in the future.
  if (c.Retornar.isValid() && c.Retornar <= agora)
    return recusa(", a data hora retorno não pode ser menor que a hora atual, Verifique !!!", "DATAHORARETORNAR");
  if (!c.Retornar.isValid() && retornoObrigatorio)
    return recusa(" obrigatório preencher data hora retorno, Verifique !!!", "DATAHORARETORNAR");
  return {};
}

double CorrigidoComEncargos(double totalCorrigido, double encargos, double desconto) {
  // The charges are a percentage of the corrected total, the discount is an amount taken off
  // afterwards. A total of 1000.00 with charges of 10 and a discount of 50 gives 1050.00.
  return centavoCobranca(totalCorrigido + totalCorrigido * encargos / 100.0 - desconto);
}

// The month is counted from its first day, so addMonths never has to shorten the date, and only
// then is the day limited to the month's length. Since each call starts from the first due date,
// 31 January gives 28 February and then 31 March again, not 28 March.
QDate VencimentoDoMes(const QDate& primeira, int meses) {
  const QDate mes = QDate(primeira.year(), primeira.month(), 1).addMonths(meses);
  return QDate(mes.year(), mes.month(), qMin(primeira.day(), mes.daysInMonth()));
}

// Builds the down payment, if there is one, and then the instalments in order of due date. The
// corrected debt and the original debt are split side by side, each after the down payment is
// taken off. A count below 1 or a missing first date gives an empty plan, which also keeps the
// divisions by `n` below from dividing by zero.
std::vector<TParcela> MontarPlano(const TPedidoPlano& p) {
  std::vector<TParcela> plano;
  if (p.Parcelas < 1 || !p.Primeira.isValid()) return plano;
  const int n = p.Parcelas;
  const QString total = QString::number(n);
  const double restante = centavoCobranca(p.Corrigido - p.Entrada);
  const double restanteOriginal = centavoCobranca(p.Original - p.Entrada);
  // Cutting the parts down leaves the missing centavos for the last instalment: 100.00 in 3 gives
  // 33.33, 33.33 and 33.34. With a positive balance the last one is therefore never smaller than
  // the others before interest.
  const double parte = truncaCobranca(restante / n);
  const double parteOriginal = truncaCobranca(restanteOriginal / n);
  // The down payment is entry 00 and is not counted in `n`. It carries no interest, so its two
  // values are equal.
  if (p.Entrada > 0)
    plano.push_back({QStringLiteral("NP-00/") + total, p.DataEntrada, centavoCobranca(p.Entrada),
                     centavoCobranca(p.Entrada), {}, {}});
  for (int i = 1; i <= n; ++i) {
    const bool ultima = i == n;
    // The last part is what the other n - 1 leave, so the parts add up to the balance exactly.
    // Rounding is needed because the subtraction of doubles can end just under a whole centavo.
    const double base = ultima ? centavoCobranca(restante - parte * (n - 1)) : parte;
    const double semEncargos = ultima ? centavoCobranca(restanteOriginal - parteOriginal * (n - 1)) : parteOriginal;
    TParcela x;
    // The first of 12 instalments is "NP-01/12". PlanoDoDocumento cuts this text by position, so
    // the prefix must keep its three characters.
    x.Documento = QStringLiteral("NP-") + RotinasNumero::ZerosEsquerda(i, 2) + QLatin1Char('/') + total;
    x.Vencimento = VencimentoDoMes(p.Primeira, i - 1);
    // Simple interest at a daily percentage, from today to the instalment's own due date, so later
    // instalments pay more. A base of 33.33 at 0.1 percent over 30 days gives 0.9999, and the
    // value 34.3299 is cut to 34.32. A due date before today makes the days, and with them the
    // interest, negative.
    const double juros = p.JurosDia * double(p.Hoje.daysTo(x.Vencimento)) * base / 100.0;
    x.Valor = truncaCobranca(base + juros);
    // The same interest, worked out on the corrected part, is added to the part of the original
    // debt; the two values differ only in the debt they start from.
    x.ValorSemEncargos = truncaCobranca(juros + semEncargos);
    plano.push_back(x);
  }
  return plano;
}

// Includes the down payment. It sums the values already cut to centavos, so it is exactly what the
// printed instalments add up to.
double TotalPlano(const std::vector<TParcela>& plano) {
  double t = 0;
  for (const TParcela& p : plano) t += p.Valor;
  return centavoCobranca(t);
}

// Skips the three characters "NP-" written by MontarPlano: "NP-01/12" gives "01/12", and the down
// payment "NP-00/12" gives "00/12".
QString PlanoDoDocumento(const QString& documento) { return documento.mid(3, 5); }
QString OcorrenciaBordero(bool recebida) { return recebida ? QStringLiteral("Liquidado") : QStringLiteral("Pendente"); }
// The name is added after a slash only when it is filled and differs from `fantasia`, so the same
// text is not printed twice.
QString ClienteBordero(const QString& fantasia, const QString& nome) {
  return !nome.isEmpty() && fantasia != nome ? fantasia + QLatin1Char('/') + nome : fantasia;
}
QString HistoricoArquivo(const QString& primeiroDocumento, const QDate& hoje) {
  return QStringLiteral("Parcelamento N.") + primeiroDocumento + QStringLiteral(" Data:") +
         hoje.toString(QStringLiteral("dd/MM/yyyy"));
}

// Letters 1 to 4 have their own texts and any other number gives letter 5. `endereco` is used by
// letters 1 to 3 only, and `mensagem` by all but letter 3, so a change to either does not reach
// every letter. The opening is shared by letters 1 and 5, the closing by 1, 2 and 5.
TCarta Carta(int numero, const QString& endereco, const QString& mensagem) {
  const QString nl = QStringLiteral("\r\n");
  const QString nl2 = nl + nl;
  const QString recuo = QStringLiteral("       ");
  const QString abertura = QStringLiteral(
      "       Informamos que encontra-se em nosso poder, títulos de sua responsabilidade acusando falta de "
      "pagamento, conforme relacionado abaixo.");
  const QString fecho = recuo + QStringLiteral("Agradecemos a atenção dispensada.") + nl2 + recuo +
                        QStringLiteral("Para facilitar o seu atendimento apresente esta notificação.");
  TCarta c;
  c.Legenda = QStringLiteral("Carta ") + QString::number(numero);
  switch (numero) {
    case 1:
      c.Texto1 = abertura;
      c.Texto2 = recuo + QStringLiteral("Solicitamos a gentileza de comparecer em nosso escritório, a ") + endereco +
                 QStringLiteral(" para juntos encontrarmos uma solução da melhor forma possível.") + nl2 + recuo +
                 QStringLiteral("O seu comparecimento, evitará a contínua cobrança de encargos moratórios.") + nl2 +
                 recuo + mensagem + nl2 + fecho;
      break;
    case 2:
      c.Texto1 = QStringLiteral(
          "       Apesar de os títulos vencidos relacionados a seguir terem sido objeto de varios telefonemas na "
          "tentativa de solucionar amigavelmente a dívida, ainda não recebemos nenhum posicionamento favorável de "
          "sua parte.");
      c.Texto2 = recuo +
                 QStringLiteral("Aguardamos seu comparecimento para tratar da pendência em pauta, tão logo receba "
                                "esta correspondência, em nosso escritório situado a ") +
                 endereco + nl2 + recuo +
                 QStringLiteral("Tal providência ajudará a encontrarmos uma solução amigável.") + nl2 + recuo +
                 mensagem + nl2 + fecho;
      break;
    case 3:
      c.Texto1 = QStringLiteral("       Precisamos da URGENTE quitação do(s) título(s) abaixo relacionado(s).");
      c.Texto2 = recuo +
                 QStringLiteral("Nas últimas semanas entramos em contato por telefone diversas vezes, sem que a "
                                "pendência fosse resolvida. Esta é a nossa última tentativa amigável: se o débito "
                                "não for quitado em 03 (três) dias a contar do recebimento desta, serão tomadas de "
                                "imediato as providências cabíveis. Nosso horário de atendimento é das 08:00 às "
                                "18:00, no escritório situado à ") +
                 endereco + QStringLiteral(" para encontrarmos uma solução.") + nl2 + recuo +
                 QStringLiteral("Agradecemos o pronto atendimento,");
      break;
    case 4:
      // The one letter that clears this flag. Its text speaks of the debt without pointing to a
      // list of titles, while the other letters refer to titles listed with them.
      c.ComTabela = false;
      c.Texto1 = QString();
      c.Texto2 = recuo +
                 QStringLiteral("Encontra-se em nosso poder, para cobrança, título de crédito de sua "
                                "responsabilidade. Não sendo possível uma composição amigável, o credor se verá "
                                "obrigado a requerer a falência de sua empresa. Para evitá-lo, solicitamos o seu "
                                "comparecimento ao nosso departamento jurídico no prazo de 48 (quarenta e oito) "
                                "horas.") +
                 nl2 + mensagem + nl2 + nl2 + nl2 + nl2 +
                 QStringLiteral("                                    ______________________________") + nl2 +
                 QStringLiteral("                                    DEPARTAMENTO DE COBRANÇA");
      break;
    default:
      // Replaces the caption set before the switch, so that a number such as 0 or 9 is still
      // labelled with the letter that is really written.
      c.Legenda = QStringLiteral("Carta 5");
      c.Texto1 = abertura;
      c.Texto2 = recuo +
                 QStringLiteral("Após diversas tentativas não obtivemos sucesso na negociação através de contato "
                                "telefônico,  viemos através desta solicitar posicionamento quanto a quitação dos "
                                "débitos descritos, sob pena  de protesto automático de titulo e inclusão no "
                                "SPC/SERASA.       ") +
                 mensagem + nl2 + fecho + nl + recuo +
                 QStringLiteral("Se até o recebimento desta, V.Sa. tiver quitado seu débito, desconsidere esta "
                                "cobrança.");
      break;
  }
  return c;
}

// Reads the last digit of the text, one digit only: "Carta 3" gives 3. The word is matched with
// its capital letter. 0 means that no letter was chosen, and callers must test for it, because
// Carta(0) would write letter 5.
int NumeroCarta(const QString& entrada) {
  if (!entrada.contains(QLatin1String("Carta"))) return 0;
  for (int i = int(entrada.size()) - 1; i >= 0; --i)
    if (entrada.at(i).isDigit()) return entrada.at(i).digitValue();
  return 0;
}

QStringList LinhasRecibo(const QString& historico, double valor) {
  const QString traco(92, QLatin1Char('-'));
  const QString valorTexto = RotinasNumero::TextoAgrupado(valor, 2, 14).rightJustified(10, QLatin1Char(' '));
  // The description wraps in its column: all of it is printed.
  QStringList r{QStringLiteral("                             Descrição                                        |   Valor R$   "),
                traco};
  using ColunasTexto::Coluna;
  // simplified() turns line breaks and runs of blanks into single blanks, so only the 78-character
  // column decides where the description wraps. The amount is already formatted as text and has a
  // column of its own, so a long description does not push it aside.
  r << ColunasTexto::LinhasColunas({Coluna{historico.simplified(), 78, Qt::AlignLeft, ColunasTexto::Conteudo::Texto},
                                    Coluna{valorTexto, 10, Qt::AlignRight, ColunasTexto::Conteudo::Inteiro}},
                                   QStringLiteral("|"));
  r << traco << QString() << QString() << QStringLiteral("Este Recibo foi feito em duas vias de igual teor.") << QString()
    << QStringLiteral("Servindo assim como comprovante de quitação.");
  return r;
}

}  // namespace RegrasCobranca
