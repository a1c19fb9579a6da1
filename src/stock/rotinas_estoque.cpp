/*
 * Gives callers plain functions over TRotinasMovimento and the product reads: balance moves,
 * checks before a sale, and the writing, reversal and removal of movements. Each writing function
 * passes a lambda to naEscrita, which joins the open business write or starts its own and supplies
 * the date, the terminal and the type lists. The checks read through the network connection,
 * explain a refusal by message and return only yes or no. The cancellation functions share
 * NumeroVendaCancelada, so items have to be copied before ExcluirMovimento clears it.
 */
#include "stock/rotinas_estoque.h"

#include <QDate>

#include "fiscal_printer/cupom_fiscal.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

// Empty means that no number has been drawn for the current cancellation. It outlives the single
// calls, which is how several item copies and the header that follows them come under one number.
QString NumeroVendaCancelada;

// An empty configuration list leaves the struct's own default in place. The lists are built anew
// on each call, so a configuration loaded later counts from the next movement on.
ListasTipoEstoque ListasTipoAtuais() {
  ListasTipoEstoque l;
  if (!TiposSemEstoque.isEmpty()) l.SemEstoque = TiposSemEstoque;
  if (!TiposSaidaEstoque.isEmpty()) l.Saida = TiposSaidaEstoque;
  if (!TiposEntradaEstoque.isEmpty()) l.Entrada = TiposEntradaEstoque;
  return l;
}

namespace {

using AtalhosHub::hub;

// The business date is the one the hub displays, not the system clock. A text that does not match
// dd/MM/yyyy gives an invalid QDate.
QDate hoje() { return QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy")); }

// How naEscrita treats a failure of a write it opened itself. In a joined write the choice has no
// effect, as the exception goes up.
enum class Falha { Registrar, Mostrar };

// Runs `f` inside the business write open on the network connection, or as
// one of its own. Joined, a failure goes up to the open write (which rolls
// back whole); alone, it is logged (by the write), shown when asked, and
// `f`'s result gives way to `falhou`.
template <class R, class F>
R naEscrita(F&& f, Falha falha, R falhou, const QString& maquina = QString()) {
  TFormProceda& p = hub();
  const QString terminal = maquina.isEmpty() ? p.NumeroCaixa.Text : maquina;
  // This branch stands outside the try, so an ErroBanco reaches the owner of the open write, and
  // neither `falha` nor `falhou` is used.
  if (EscritaRede* aberta = EscritaRede::Atual()) {
    TRotinasMovimento r(*aberta, hoje(), terminal, ListasTipoAtuais());
    return f(r);
  }
  try {
    // The month's log table exists before the transaction opens: creating
    // it inside would commit the write half-way.
    p.VarnelRede.Garantir();
    p.RegistraLog(QStringLiteral("Movimento"), QString());
    return RepetirEscrita([&](EscritaRede& escrita) {
      // The routines object is built in here because it works on the write that RepetirEscrita
      // hands to the lambda.
      TRotinasMovimento r(escrita, hoje(), terminal, ListasTipoAtuais());
      R resultado = f(r);
      return resultado;
    });
  } catch (const ErroBanco& e) {
    // Only ErroBanco is turned into a result; another exception type still reaches the caller.
    if (falha == Falha::Mostrar) MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return falhou;
  }
}

using AtalhosHub::apelido;

}  // namespace

void AtualizaSaldoEstoque(const QString& recno, const QString& empresa, const QString& coluna, const QString& valor,
                          const QString& quantidade, const QString& tipo, const QString& estorno) {
  // Only emptiness counts: a text such as "N" reverses the direction just as "S" does.
  const bool reverso = !estorno.isEmpty();
  const double qtde = RotinasNumero::TextoParaValor(quantidade);
  // A subtraction of a company's product is the one shown.
  const bool mostrar = recno.trimmed().isEmpty() && !empresa.isEmpty() &&
                       DirecaoSaldo(tipo, reverso, ListasTipoAtuais()) < 0;
  // The result is dropped, so a caller learns of a standalone failure only by the message. An exit
  // type that is reversed raises the balance, and its failure is therefore just logged.
  naEscrita<bool>(
      [&](TRotinasMovimento& r) {
        r.AtualizaSaldo(recno, empresa, coluna, valor, qtde, tipo, reverso);
        return true;
      },
      mostrar ? Falha::Mostrar : Falha::Registrar, false);
}

namespace {

// The item is inactive: told, and refused.
bool inativo(const QString& e, const QString& c, const QString& titulo) {
  MostrarMensagem(apelido() + QStringLiteral(", ítem [") + e + QLatin1Char(' ') + c +
                      QStringLiteral("] Inativo. Verifique no cadastro de estoque !!!"),
                  titulo, QStringLiteral("OK"));
  // The fixed false lets a check refuse and tell the user in one return statement.
  return false;
}

// The check of a product just read, negative stock not allowed.
bool saldoLidoBasta(const std::optional<TProdutoSaldo>& produto, const QString& recno, const QString& empresa,
                    const QString& codigo, const QString& quantidade) {
  TFormProceda& p = hub();
  const QString atencao = QStringLiteral("Atenção");
  if (!produto) {
    // The message names the key that was searched: the record number when there is one, otherwise
    // company and code joined, such as "01;123".
    const QString chave = recno.trimmed().isEmpty() ? empresa + QLatin1Char(';') + codigo : recno.trimmed();
    MostrarMensagem(apelido() + QStringLiteral(", ítem [ ") + chave +
                        QStringLiteral("] não encontrado na tabela de estoque, verifique !!!"),
                    atencao + QStringLiteral(" (1)"), QStringLiteral("ERRO"));
    return false;
  }
  // Tested before the service exemption, so an inactive service is refused too.
  if (produto->Ativo == QLatin1String("N")) return inativo(produto->Empresa, produto->Codigo, atencao);
  if (produto->Servico()) return true;
  const double pedido = RotinasNumero::TextoParaValor(quantidade);
  // An equal balance is enough: with 5 in stock a request for 5 passes and one for 5.5 does not.
  if (!(produto->Saldo < pedido)) return true;
  MostrarMensagem(apelido() + QStringLiteral(", [") + produto->Descricao + QStringLiteral("] solicitado [ ") + quantidade +
                      QStringLiteral(" ] Disponível [ ") + RotinasNumero::TextoGeral(produto->Saldo) +
                      QStringLiteral(" ] , está definido na configuração não permitir venda sem saldo."),
                  QStringLiteral("Alerta Saldo"), QStringLiteral("OK"));
  // Anything but "SIM" keeps the refusal; the recount is the only way on from here to a sale.
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja que reconte o código [ ") + produto->Codigo + QLatin1Char(' ') +
                          produto->Empresa + QStringLiteral("] ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    return false;
  p.Aviso(QStringLiteral("Recontando Produto código=") + produto->Codigo);
  // Without a GenericoDb nothing is recounted, and the read below compares the stored balance once
  // more.
  if (GenericoDb) GenericoDb->ContagemCodigo(produto->Codigo, produto->Empresa, false, false);
  p.Aviso(QString());
  // Starts from the balance already known to be short, so a reread that fails or finds no row ends
  // in a refusal.
  double recontado = produto->Saldo;
  try {
    // The row is read again by its record number, so the recounted balance belongs to the same
    // product even when the caller came with a code.
    if (const auto novo = LerProdutoSaldo(p.VarnelRede, QString::number(produto->Recno), QString(), QString(), QString()))
      recontado = novo->Saldo;
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Verifica Saldo"), e.Mensagem);
  }
  // With 3 in stock and 5 asked, a recount that finds 6 lets the sale go on without a further
  // question.
  if (!(recontado < pedido)) return true;
  MostrarMensagem(apelido() + QStringLiteral(", mesmo depois da contagem o saldo não é suficiente, solicitado [ ") +
                      quantidade + QStringLiteral(" ] disponível [ ") + RotinasNumero::TextoGeral(recontado) +
                      QStringLiteral(" ] !!! você pode  definir em configuração se não deve vender com saldo "
                                     "insuficiente ou ajustar o saldo do produto."),
                  QStringLiteral("Alerta Saldo"), QStringLiteral("OK"));
  return false;
}

}  // namespace

bool VerificaSaldoProduto(const QString& recno, const QString& empresa, const QString& codigo,
                          const QString& quantidade, const QString&) {
  TFormProceda& p = hub();
  // Codes exempt from the check pass before any read, so they need not exist as products.
  if (CodigoSemVerificacaoSaldo(codigo)) return true;
  const QString atencao = QStringLiteral("Atenção");
  std::optional<TProdutoSaldo> produto;
  try {
    if (EstoqueNegativo) {
      // Negative stock allowed: only existence and the active flag count.
      produto = LerProdutoSaldo(p.VarnelRede, QString(), empresa, QStringLiteral("codigo"), codigo);
      // VerificaSaldoProdutoLido calls back here only without a product, and here it is called
      // only with one, so the two functions cannot loop.
      if (produto) return VerificaSaldoProdutoLido(produto, recno, empresa, codigo, quantidade);
      produto = LerProdutoSaldo(p.VarnelRede, QString(), empresa, QStringLiteral("codigofornecedor"), codigo);
      if (produto) return produto->Ativo != QLatin1String("N");
      MostrarMensagem(apelido() + QStringLiteral(", ítem [ ") + empresa + QLatin1Char(' ') + codigo +
                          QStringLiteral(" ] não encontrado na tabela de estoque, verifique !!!"),
                      atencao + QStringLiteral(" (2)"), QStringLiteral("ERRO"));
      return false;
    }
    produto = LerProdutoSaldo(p.VarnelRede, recno, empresa, QStringLiteral("codigo"), codigo);
  } catch (const ErroBanco& e) {
    // After a failed read `produto` is still empty, and the sale is refused as for a product not
    // found.
    p.RegistraLog(QStringLiteral("Verifica Saldo"), e.Mensagem);
  }
  return saldoLidoBasta(produto, recno, empresa, codigo, quantidade);
}

bool VerificaSaldoProdutoLido(const std::optional<TProdutoSaldo>& produto, const QString& recno,
                              const QString& empresa, const QString& codigo, const QString& quantidade) {
  // From here on the quantity no longer matters, except that it is passed along.
  if (!EstoqueNegativo) return saldoLidoBasta(produto, recno, empresa, codigo, quantidade);
  // Negative stock allowed: only existence and the active flag count; a
  // code its product does not answer is looked for as the supplier's.
  if (!produto) return VerificaSaldoProduto(recno, empresa, codigo, quantidade);
  return produto->Ativo == QLatin1String("N")
             ? inativo(empresa, codigo, QStringLiteral("Atenção") + QStringLiteral(" (3)"))
             : true;
}

bool VerificaSaldoMateriaPrima(const QString& empresa, const QString& codigo, double quantidade) {
  TFormProceda& p = hub();
  std::vector<TFaltaMateriaPrima> faltas;
  try {
    faltas = FaltasMateriaPrima(p.VarnelRede, empresa, codigo, quantidade);
  } catch (const ErroBanco& e) {
    // A failed read refuses the sale, since it is not known whether the raw materials suffice.
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  for (const TFaltaMateriaPrima& f : faltas) {
    // The opening bracket is in the message below and the closing one is here, so that the
    // company, named only in a multi-company setup, falls inside: "[Farinha empresa 01]".
    const QString materia = p.MultiEmpresa.Text == QLatin1String("S")
                                ? f.Descricao + QStringLiteral(" empresa ") + f.Empresa + QLatin1Char(']')
                                : f.Descricao + QLatin1Char(']');
    MostrarMensagem(apelido() + QStringLiteral(", matéria prima [") + materia +
                        QStringLiteral(" com saldo insuficiente Solicitado [ ") + RotinasNumero::TextoGeral(f.Pedido) +
                        QStringLiteral(" ] Disponível [ ") + RotinasNumero::TextoGeral(f.Saldo) + QStringLiteral(" ]"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  }
  // Each shortage has been told by now; there is no recount and no question as for a finished
  // product.
  return faltas.empty();
}

void BaixaMateriaPrima(const QString& tabela, qint64 recnoCabecalho) {
  naEscrita<bool>(
      [&](TRotinasMovimento& r) {
        r.BaixaMateriaPrima(tabela, recnoCabecalho, apelido());
        return true;
      },
      Falha::Mostrar, false);
}

QString GravaCabecalhoMovimento(const TCabecalhoGravacao& cabecalho) {
  // The header's own terminal replaces the hub's when it is filled in. The empty number marks a
  // failure only in a standalone write; in a joined one the exception passes through.
  return naEscrita<QString>([&](TRotinasMovimento& r) { return r.GravaCabecalho(cabecalho).Numero; }, Falha::Mostrar,
                            QString(), cabecalho.Maquina);
}

bool GravaItemMovimento(const QString& tabela, const QString& estoque, const QString& empresa, const QString& numero,
                        const QString& maquina, const TItemGravacao& item) {
  return naEscrita<bool>(
      [&](TRotinasMovimento& r) {
        // Only an exact "S" moves the balance; another value writes the row alone. Row and balance
        // share one write, so they are kept or rolled back together.
        r.GravaItem(tabela, empresa, numero, item, true, estoque == QLatin1String("S"));
        return true;
      },
      Falha::Mostrar, false, maquina);
}

void GravaItemCancelado(const QString& tabela, qint64 recno) {
  naEscrita<bool>(
      [&](TRotinasMovimento& r) {
        r.GravaItemCancelado(tabela, recno, NumeroVendaCancelada, hub().EmpresaPadrao.Text);
        return true;
      },
      Falha::Mostrar, false);
}

void EstornaItemEstoque(const QString& tabela, qint64 recno) {
  naEscrita<bool>(
      [&](TRotinasMovimento& r) {
        r.EstornaItem(tabela, recno, NumeroVendaCancelada, hub().EmpresaPadrao.Text);
        return true;
      },
      Falha::Mostrar, false);
}

void ExcluirMovimento(const QString& tabela, qint64 recno, const QString& motivo) {
  // Joined to an open write, this removal stands or falls with the item reversals made in the same
  // write.
  naEscrita<bool>(
      [&](TRotinasMovimento& r) {
        // A header archived before any item was copied draws the number
        // itself, so that the archive never carries an empty one.
        QString numero = NumeroVendaCancelada;
        if (numero.isEmpty())
          numero = hub().ProximoNumero(hub().EmpresaPadrao.Text, QStringLiteral("CV"), QStringLiteral("Venda"));
        // A number drawn just above stays local; the shared variable is not set by it.
        r.ExcluirMovimento(tabela, recno, motivo, numero, apelido());
        return true;
      },
      Falha::Mostrar, false);
  // Also reached when a standalone write failed, because naEscrita returns then. Left filled, the
  // number would carry over to the next cancellation.
  NumeroVendaCancelada.clear();
}

void ExcluirVendasGeradas(const QString& referencia) {
  naEscrita<bool>(
      [&](TRotinasMovimento& r) {
        r.ExcluirVendasGeradas(referencia, hub().EmpresaPadrao.Text);
        return true;
      },
      Falha::Registrar, false);
}

void ExcluirMovimentacao(const QString& empresa, const QString& numero) {
  // The routine's own true or false is discarded, and a standalone failure appears only in the
  // log.
  naEscrita<bool>([&](TRotinasMovimento& r) { return r.ExcluirMovimentacao(empresa, numero); }, Falha::Registrar,
                  false);
}

void ExcluirDevolucao(const QString& numero, const QString& empresa, const QString& numeroVenda) {
  naEscrita<bool>([&](TRotinasMovimento& r) { return r.ExcluirDevolucao(empresa, numero, numeroVenda); },
                  Falha::Registrar, false);
}

// Has to run before the fiscal layer cancels a coupon through these entries. Running it again only
// assigns the same functions.
void LigarEstornoCupomFiscal() {
  TRotinasEstornoVenda& r = RotinasEstornoVenda();
  r.EstornaItemEstoque = EstornaItemEstoque;
  r.ExcluirVendasGeradas = ExcluirVendasGeradas;
  r.ExcluirMovimentacao = ExcluirMovimentacao;
  r.ExcluirDevolucao = ExcluirDevolucao;
  r.ExcluirMovimento = ExcluirMovimento;
}
