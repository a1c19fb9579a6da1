/*
 * Builds the common part of the SPED test files and reads back what was written. A test fills the
 * taxpayer and period, then block 0, then its own block, and after the component has written the
 * file it compares the lines. The participants, items and unit registered here are the codes that
 * the documents of other blocks may refer to.
 */
#include "fiscal_files/sped/arquivo_sped_teste.h"

#include <QFile>

#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "support/efd/digitos_publicados.h"

// A file that cannot be opened reads as empty.
QByteArray LerArquivoSped(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList LinhasSped(const QString& caminho) {
  // The CR LF that ends the last line leaves an empty piece after the split, removed below; a line
  // ended by LF alone would stay joined to the next.
  QStringList l = QString::fromLatin1(LerArquivoSped(caminho)).split(QStringLiteral("\r\n"));
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}

void PreencherEntidade(TVnlSPEDFiscal& s, const QDate& inicio) {
  s.SetDT_INI(inicio);
  // `inicio` must be the first of a month: 1 July gives 31 July.
  s.SetDT_FIN(inicio.addMonths(1).addDays(-1));
  TRegistro0000& r = s.Bloco_0().Registro0000();
  r.COD_VER = CodVerDoPeriodo(inicio);
  r.NOME = QStringLiteral("LOJA DO TESTE LTDA");
  // The literals lack their check digits, which the helper works out and appends.
  r.CNPJ = DigitosPublicados::CompletarCnpj(QStringLiteral("112223330001"));
  r.UF = QStringLiteral("SP");
  r.IE = DigitosPublicados::CompletarIe(QStringLiteral("SP"), QStringLiteral("1100424911"));
  r.COD_MUN = 3550308;
  r.IND_PERFIL = pfPerfilA;
  r.IND_ATIV = 1;
}

void PreencherBloco0(TVnlSPEDFiscal& s) {
  TBloco_0& b = s.Bloco_0();
  b.Registro0001().IND_MOV = 0;
  TRegistro0005& c = b.Registro0005();
  c.FANTASIA = QStringLiteral("LOJA DO TESTE");
  c.CEP = QStringLiteral("01001000");
  c.END = QStringLiteral("PRACA DA SE");
  c.BAIRRO = QStringLiteral("SE");
  TRegistro0100& k = b.Registro0100();
  k.NOME = QStringLiteral("ANA CONTADORA");
  k.CPF = DigitosPublicados::CompletarCpf(QStringLiteral("529982247"));
  k.CRC = QStringLiteral("1SP123456");
  k.COD_MUN = 3550308;
  TRegistro0150& p1 = b.NovoRegistro0150();
  p1.COD_PART = QStringLiteral("F1");
  p1.NOME = QStringLiteral("DISTRIBUIDORA UM");
  p1.COD_PAIS = QStringLiteral("01058");
  p1.CNPJ = DigitosPublicados::CompletarCnpj(QStringLiteral("045997418000"));
  p1.IE = DigitosPublicados::CompletarIe(QStringLiteral("RJ"), QStringLiteral("8123456"));
  p1.COD_MUN = 3304557;
  p1.END = QStringLiteral("RUA UM");
  TRegistro0150& p2 = b.NovoRegistro0150();
  p2.COD_PART = QStringLiteral("C2");
  p2.NOME = QStringLiteral("JOAO CLIENTE");
  p2.COD_PAIS = QStringLiteral("1058");
  p2.CPF = DigitosPublicados::CompletarCpf(QStringLiteral("111444777"));
  p2.COD_MUN = 3550308;
  p2.END = QStringLiteral("RUA DOIS");
  TRegistro0190& u = b.NovoRegistro0190();
  u.UNID = QStringLiteral("UN");
  u.DESCR = QStringLiteral("UNIDADE");
  // Gives item codes "1" to "3", all in the unit "UN".
  for (int i = 1; i <= 3; ++i) {
    TRegistro0200& p = b.NovoRegistro0200();
    p.COD_ITEM = QString::number(i);
    p.DESCR_ITEM = QStringLiteral("PRODUTO %1").arg(i);
    p.UNID_INV = QStringLiteral("UN");
    p.COD_NCM = QStringLiteral("22071000");
    p.ALIQ_ICMS = TMoeda::DeReal(18);
  }
}

