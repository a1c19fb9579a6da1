// The emulated printer's fiscal day, cash documents and non-fiscal
// documents: the day's opening, withdrawal and supply, authentication, the
// receipts linked to a coupon's payments and their reversal, management
// reports and the sales-support document (DAV).
#include "fiscal_printer/emulador/ecf_emulada.h"

namespace {

QString seis(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

}  // namespace

// False while an earlier day's movement waits for its Z, and again once today's Z is made. Before
// any day was closed, the invalid `m_diaFechado` differs from today and lets the command through.
bool TEcfEmulada::diaLivre() {
  return podeImprimir() && !CupomAberto() && !m_vinculado && !m_relatorio && !ReducaoPendente() &&
         m_diaFechado != Agora().date();
}

// Neither checks nor saves: the caller tests the printer's state first and calls `concluir`
// afterwards. `marcarMovimento` goes before `++m_coo` because it keeps the number of the last
// document before the day's first.
void TEcfEmulada::abrirRelatorio(const QString& titulo) {
  marcarMovimento();
  m_relatorio = true;
  ++m_coo;
  ++m_gnf;
  ++m_grg;
  ++m_cer;
  m_ultimoCancelavel = false;
  imprimir({titulo});
}

// Prints a whole receipt and ends the command through `concluir`, so a caller changes its own
// totals before this call for them to be saved with it.
bool TEcfEmulada::naoFiscal(const QStringList& linhas) {
  marcarMovimento();
  ++m_coo;
  ++m_gnf;
  m_ultimoCancelavel = false;
  imprimir(QStringList{QStringLiteral("COMPROVANTE NAO FISCAL"), QStringLiteral("COO:") + seis(m_coo)} + linhas);
  return concluir(true);
}

bool TEcfEmulada::AberturaDoDia(qint64 suprimento, const QString& forma) {
  if (!receber(QStringLiteral("AberturaDoDia:") + TextoCentavosEcf(suprimento))) return false;
  // A day that already has a movement cannot be opened, so the opening has to come before the
  // day's first coupon.
  if (!diaLivre() || m_dataMovimento == Agora().date() || suprimento < 0) return concluir(false);
  const QString f = forma.trimmed().isEmpty() ? m_formas.value(0) : forma.trimmed();
  if (suprimento > 0 && !m_formas.contains(f, Qt::CaseInsensitive)) return concluir(false);
  marcarMovimento();
  ++m_coo;
  ++m_gnf;
  m_ultimoCancelavel = false;
  imprimir({QStringLiteral("ABERTURA DO DIA"), QStringLiteral("LEITURA X  COO:") + seis(m_coo),
            QStringLiteral("GT: ") + TextoCentavosEcf(m_gt)});
  // With a supply, `concluir` is left to `naoFiscal`, and one command gives two documents: after
  // COO 10, the opening is 11 and the supply 12.
  if (suprimento <= 0) return concluir(true);
  m_suprimentosDia += suprimento;
  return naoFiscal({QStringLiteral("SUPRIMENTO ") + f + QLatin1Char(' ') + TextoCentavosEcf(suprimento)});
}

bool TEcfEmulada::Sangria(qint64 valor) {
  if (!receber(QStringLiteral("Sangria:") + TextoCentavosEcf(valor))) return false;
  // The amount is tested before the day, so a zero withdrawal on a closed day answers with the
  // parameter status.
  if (valor <= 0) return concluir(false, StatusEcf::TipoParametroInvalido);
  if (!diaLivre()) return concluir(false);
  m_sangriasDia += valor;
  return naoFiscal({QStringLiteral("SANGRIA ") + TextoCentavosEcf(valor)});
}

bool TEcfEmulada::Suprimento(qint64 valor, const QString& forma) {
  const QString f = forma.trimmed().isEmpty() ? m_formas.value(0) : forma.trimmed();
  if (!receber(QStringLiteral("Suprimento:") + f + QLatin1Char('=') + TextoCentavosEcf(valor))) return false;
  if (valor <= 0 || !m_formas.contains(f, Qt::CaseInsensitive))
    return concluir(false, StatusEcf::TipoParametroInvalido);
  if (!diaLivre()) return concluir(false);
  m_suprimentosDia += valor;
  return naoFiscal({QStringLiteral("SUPRIMENTO ") + f + QLatin1Char(' ') + TextoCentavosEcf(valor)});
}

bool TEcfEmulada::Autenticar() {
  if (!receber(QStringLiteral("Autenticacao"))) return false;
  if (!podeImprimir() || CupomAberto() || m_vinculado || m_relatorio || m_coo == 0) return concluir(false);
  // The count belongs to the last document: five authentications of COO 20 are accepted and a
  // sixth refused, while a new document 21 starts again from 0. Authenticating takes no COO.
  if (m_cooAutenticado != m_coo) {
    m_cooAutenticado = m_coo;
    m_autenticacoes = 0;
  }
  if (m_autenticacoes >= 5) return concluir(false);
  ++m_autenticacoes;
  imprimir({QStringLiteral("AUTENTICACAO COO:") + seis(m_coo) + QLatin1Char(' ') +
            Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QLatin1Char(' ') + NumeroFabricacao});
  return concluir(true);
}

bool TEcfEmulada::AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) {
  if (!receber(QStringLiteral("AbrirVinculado:") + forma)) return false;
  const QString numero = coo.trimmed();
  const bool doCupom = numero.isEmpty() || numero.toInt() == m_cooCupom;
  // `m_coo` stops matching `m_cooVinculavel` once another document takes a number. A form the
  // coupon was not paid with reads as 0 in `m_pagoPorForma`, so its receipt is refused.
  if (!podeImprimir() || CupomAberto() || m_vinculado || m_relatorio || valor <= 0 || m_cooCupom == 0 ||
      m_coo != m_cooVinculavel || !doCupom || valor > m_pagoPorForma.value(forma.toLower(), 0))
    return concluir(false);
  m_vinculado = true;
  ++m_coo;
  ++m_gnf;
  ++m_cdc;
  // Moving the mark to this receipt lets another one follow: coupon 30, receipt 31, then 32, while
  // `m_cooCupom` stays 30 for the number check.
  m_cooVinculavel = m_coo;
  m_ultimoCancelavel = false;
  imprimir({QStringLiteral("COMPROVANTE CREDITO OU DEBITO"), forma + QLatin1Char(' ') + TextoCentavosEcf(valor)});
  return concluir(true);
}

bool TEcfEmulada::EstornarVinculado() {
  if (!receber(QStringLiteral("EstornarVinculado"))) return false;
  // Only the receipt just printed, with nothing after it.
  if (!podeImprimir() || CupomAberto() || m_vinculado || m_relatorio || m_cooCupom == 0 ||
      m_coo != m_cooVinculavel || m_cooVinculavel == m_cooCupom)
    return concluir(false);
  // The reversal stays open like a receipt: `UsarVinculado` can add text to it and
  // `FecharVinculado` ends it.
  m_vinculado = true;
  ++m_coo;
  ++m_gnf;
  // `m_coo` is above 0 here, so the mark no longer matches and neither a receipt nor a second
  // reversal can follow.
  m_cooVinculavel = 0;
  imprimir({QStringLiteral("ESTORNO DE COMPROVANTE DE CREDITO OU DEBITO"), QStringLiteral("COO:") + seis(m_coo)});
  return concluir(true);
}

bool TEcfEmulada::AbrirRelatorioGerencial() {
  if (!receber(QStringLiteral("AbrirRelatorioGerencial"))) return false;
  if (!podeImprimir() || CupomAberto() || m_vinculado || m_relatorio || ReducaoPendente()) return concluir(false);
  abrirRelatorio(QStringLiteral("RELATORIO GERENCIAL"));
  return concluir(true);
}

bool TEcfEmulada::AbrirDav(const QStringList& cabecalho) {
  if (!receber(QStringLiteral("AbrirDav"))) return false;
  if (!podeImprimir() || CupomAberto() || m_vinculado || m_relatorio || ReducaoPendente()) return concluir(false);
  abrirRelatorio(QStringLiteral("DOCUMENTO AUXILIAR DE VENDA"));
  m_dav = true;
  imprimir(cabecalho);
  return concluir(true);
}

bool TEcfEmulada::ImprimirItemDav(const QString& linha) {
  if (!receber(QStringLiteral("ImprimirItemDav"))) return false;
  if (!podeImprimir() || !m_dav) return concluir(false);
  imprimir({linha});
  return concluir(true);
}

bool TEcfEmulada::FecharDav(qint64 total) {
  if (!receber(QStringLiteral("FecharDav:") + TextoCentavosEcf(total))) return false;
  if (!m_dav || total < 0) return concluir(false);
  imprimir({QStringLiteral("TOTAL R$ ") + TextoCentavosEcf(total)});
  m_relatorio = m_dav = false;
  return concluir(true);
}
