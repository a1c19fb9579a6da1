#include "fiscal_printer/cupom_venda.h"

#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/banco.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace CupomVenda {

namespace {

using FechamentoPendente::TMarca;
using VidaCupom::TAcao;

QString seis(int coo) { return QStringLiteral("%1").arg(coo, 6, 10, QLatin1Char('0')); }

// The printer's side of the rule's question.
VidaCupom::TSituacao lerImpressora(const TMarca& marca, const QString& origem, bool cupomDaTela) {
  VidaCupom::TSituacao s;
  s.CupomDaTela = cupomDaTela;
  s.Marca = marca.Vazia() ? QString() : marca.Estado;
  s.CooMarcado = marca.Coo.trimmed().toInt();
  s.MarcaDeOutraTela = !marca.Vazia() && marca.Origem != origem;
  if (!GrImpFiscal || !GrImpFiscal->Driver()) return s;
  const std::optional<bool> aberto = GrImpFiscal->CupomEmAberto();
  if (!aberto) return s;
  bool lido = false;
  s.CooAtual = GrImpFiscal->RetornaInformacao(QStringLiteral("coo")).trimmed().toInt(&lido);
  if (!lido) return s;
  s.Responde = true;
  s.CupomAberto = *aberto;
  s.Pago = *aberto && GrImpFiscal->FechamentoEmCurso().Pago;
  return s;
}

}  // namespace

TAcerto Acertar(TConexao& local, const QString& origem, bool cupomDaTela) {
  TAcerto a;
  a.Marca = FechamentoPendente::Ler(local);
  // The screen's own sale in hand, no payment pending: its coupon is its own.
  if (cupomDaTela && a.Marca.Vazia()) return a;
  if (ImpressoraFiscal.isEmpty() || !GrImpFiscal || !GrImpFiscal->Driver()) {
    // No printer: the mark alone tells a recording cut off.
    if (a.Marca.Vazia() || a.Marca.Origem != origem) return a;
    a.Coo = a.Marca.Coo.trimmed().toInt();
    a.Resultado = a.Marca.Estado == FechamentoPendente::Fechado ? TResultado::Gravar : TResultado::Esperar;
    return a;
  }
  // A closed mark is recorded first; a coupon left open after it is the
  // next question, asked again once the sale is recorded.
  const VidaCupom::TSituacao s = lerImpressora(a.Marca, origem, cupomDaTela);
  a.Coo = s.CupomAberto ? s.CooAtual : s.CooMarcado;
  a.DeOutraTela = s.MarcaDeOutraTela;
  switch (VidaCupom::AcaoSobreCupom(s)) {
    case TAcao::Nada:
      return a;
    case TAcao::Esperar:
      a.Resultado = TResultado::Esperar;
      return a;
    case TAcao::Gravar:
      if (a.Marca.Estado != FechamentoPendente::Fechado)
        FechamentoPendente::Marcar(local, a.Marca.Numero, a.Marca.Coo, FechamentoPendente::Fechado, a.Marca.Guardado);
      a.Resultado = TResultado::Gravar;
      return a;
    case TAcao::Terminar:
      if (GrImpFiscal->TerminarFechamentoEmCurso()) {
        a.Terminado = true;
        FechamentoPendente::Marcar(local, a.Marca.Numero, a.Marca.Coo, FechamentoPendente::Fechado, a.Marca.Guardado);
        a.Resultado = TResultado::Gravar;
        return a;
      }
      // A model that cannot end the closing alone: the coupon is cancelled.
      [[fallthrough]];
    case TAcao::Cancelar:
      a.Cancelado = GrImpFiscal->CancelarCupomEmAberto();
      if (!a.Cancelado) {
        a.Resultado = TResultado::Esperar;
        return a;
      }
      [[fallthrough]];
    case TAcao::Desfazer:
      if (!a.Marca.Vazia()) FechamentoPendente::Limpar(local);
      a.Resultado = TResultado::Desfazer;
      return a;
  }
  return a;
}

QString TextoDoAcerto(const TAcerto& a, const QString& venda) {
  const QString numero = a.Marca.Numero.trimmed().isEmpty() ? venda.trimmed() : a.Marca.Numero.trimmed();
  const QString daVenda = numero.isEmpty() ? QStringLiteral("a venda") : QStringLiteral("a venda ") + numero;
  const QString cupom = QStringLiteral("o cupom fiscal ") + seis(a.Coo);
  const QString nome = AtalhosHub::apelido();
  switch (a.Resultado) {
    case TResultado::Nada:
      return QString();
    case TResultado::Esperar:
      if (a.DeOutraTela)
        return nome + QStringLiteral(", o pagamento d") + daVenda +
               QStringLiteral(" espera a impressora fiscal em outra tela deste terminal: abra aquela tela para "
                              "concluí-lo !!!");
      return nome + QStringLiteral(", a impressora fiscal não respondeu: ") + daVenda +
             QStringLiteral(" espera a impressora para ser concluída ou desfeita !!!");
    case TResultado::Gravar:
      return nome + QStringLiteral(", ") + cupom +
             (a.Terminado ? QStringLiteral(" estava pago e foi encerrado na impressora; ")
                          : QStringLiteral(" foi fechado na impressora; ")) +
             daVenda + QStringLiteral(" foi gravada uma vez !!!");
    case TResultado::Desfazer:
      return nome + QStringLiteral(", ") + cupom +
             (a.Cancelado ? QStringLiteral(" ficou aberto na impressora sem ser pago e foi cancelado; ")
                          : QStringLiteral(" não foi fechado na impressora; ")) +
             daVenda + QStringLiteral(" voltou a ficar como estava, sem pagamento !!!");
  }
  return QString();
}

bool LiberarImpressora(TConexao& local) {
  // Every mark is a sale screen's: this routine settles none of them.
  const TAcerto a = Acertar(local, QStringLiteral("-"));
  const QString texto = TextoDoAcerto(a);
  if (a.Resultado == TResultado::Esperar) {
    MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  if (!texto.isEmpty()) MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
  return true;
}

bool PagarNoMesmoCupom(TConexao& local, const QString& emCurso, const QString& numero) {
  if (emCurso.isEmpty() || emCurso != numero || !GrImpFiscal) return false;
  const TMarca marca = FechamentoPendente::Ler(local);
  return marca.Numero == numero && marca.Estado == FechamentoPendente::Pendente &&
         GrImpFiscal->FechamentoEmCurso().EmCurso();
}

QString PerguntaDoCupomEmCurso(const QString& recebido) {
  return AtalhosHub::apelido() + QStringLiteral(", o cupom fiscal continua aberto na impressora, que já recebeu ") +
         (recebido.isEmpty() ? QStringLiteral("nenhum pagamento") : recebido) +
         QStringLiteral(". Deseja cancelar o cupom ? Responda NÃO para pagar o restante em outra forma e confirmar "
                        "de novo (F2).");
}

QString RecusaDasFormas(const QStringList& formas) {
  if (!GrImpFiscal) return QString();
  for (const QString& f : formas) {
    if (f.trimmed().isEmpty()) continue;
    const QString recusa = GrImpFiscal->RecusaFormaPagamento(f);
    if (!recusa.isEmpty()) return recusa;
  }
  return QString();
}

}  // namespace CupomVenda
