#include "paf/regras/movimento_ecf.h"

#include <QTime>
#include <cmath>

#include "paf/regras/formatos_paf.h"
#include "shared/rotinas_texto.h"
#include "fiscal_printer/desenvolvedor_paf.h"

namespace {

QString xMov(const QString& texto, int largura) { return CampoTextoPaf(texto, largura); }
QString cMov(const QString& texto, int largura) { return FormatarTextoPaf(texto, largura); }
// A number field of record `registro` (the digits of a text) and an amount.
QString nMov(const QString& registro, const char* campo, const QString& texto, int largura) {
  return CampoDigitosPaf({registro, campo}, texto, largura);
}
QString vMov(const QString& registro, const char* campo, double valor, int largura) {
  return CampoValorPaf({registro, campo}, valor, largura);
}
QString dMov(const QDate& data) { return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString(8, '0'); }
// The model as the printer names it, read from a blank-filled buffer: its
// own blanks trimmed, so that the fill that carries the mark shows.
QString modeloMov(const QString& modelo, bool alterado) {
  return CampoTextoPaf(modelo.trimmed(), 20, PreenchimentoPaf(alterado));
}
// "hh:mm[:ss]" as "HHmmSS".
QString hMov(const QString& hora) {
  return RotinasTexto::SoNumeros(hora).leftJustified(6, QLatin1Char('0'), true);
}

}  // namespace

QString RegistroR01(const TR01Movimento& r) {
  const QString t = QStringLiteral("R01");
  return t + xMov(r.Serie, 20) + xMov(r.MfAdicional, 1) + xMov(r.TipoEcf, 7) + xMov(r.MarcaEcf, 20) +
         modeloMov(r.ModeloEcf, r.TabelaZAlterada) + xMov(r.VersaoSb, 10) + dMov(r.DataSb) +
         hMov(RotinasTexto::SoNumeros(r.HoraSb).left(4) + QStringLiteral("00")) +
         nMov(t, "Número Sequencial do ECF", r.NumeroSequencial, 3) + nMov(t, "CNPJ do Usuário", r.CnpjUsuario, 14) +
         xMov(r.IeUsuario, 14) + nMov(t, "CNPJ da Desenvolvedora", DesenvolvedorPaf().Cnpj, 14) +
         xMov(DesenvolvedorPaf().InscricaoEstadual, 14) +
         nMov(t, "IM da Desenvolvedora", DesenvolvedorPaf().InscricaoMunicipal, 14) +
         CampoTextoPaf(DesenvolvedorPaf().RazaoSocial, 40, PreenchimentoPaf(r.PeriodoAlterado)) +
         xMov(r.NomePaf, 40) + xMov(r.VersaoPaf, 10) + xMov(r.Md5Paf, 32) + dMov(r.Inicio) + dMov(r.Fim) +
         QStringLiteral("0113");
}

QString RegistroR02(const TReducaoMovimento& z, const QString& modelo, bool alterado) {
  const QString r = QStringLiteral("R02");
  return r + cMov(z.Serie, 20) + xMov(z.MfAdicional, 1) + modeloMov(modelo, alterado) +
         nMov(r, "Número do Usuário", z.NumeroUsuario, 2) + nMov(r, "CRZ", z.ContadorZ, 6) +
         nMov(r, "COO Inicial", z.PrimeiroCupom, 6) + nMov(r, "COO Final", z.UltimoCupom, 6) + dMov(z.DataMovimento) +
         dMov(z.Emissao) + hMov(z.EmissaoHora) + vMov(r, "Venda Bruta Diária", z.VendaBruta, 14) +
         (z.DescIssqn.trimmed() == QLatin1String("1") ? QStringLiteral("S") : QStringLiteral("N"));
}

QString CodigoTotalizadorAliquota(const QString& aliquota, const QStringList& aliquotasEcf) {
  int lugar = aliquotasEcf.size() + 1;
  for (int i = 0; i < aliquotasEcf.size(); ++i) {
    QString a = aliquotasEcf[i].trimmed();
    if (a.startsWith(QLatin1Char('S'))) continue;
    if (a.startsWith(QLatin1Char('T'))) a.remove(0, 1);
    if (a == aliquota) {
      lugar = i + 1;
      break;
    }
  }
  return QString::number(lugar).rightJustified(2, QLatin1Char('0')) + QLatin1Char('T') + aliquota;
}

QStringList RegistrosR03(const TReducaoMovimento& z, const QString& modelo, bool alterado,
                         const QStringList& aliquotasEcf) {
  QList<QPair<QString, double>> totais;
  for (const auto& a : z.Aliquotas) totais.append({CodigoTotalizadorAliquota(a.first, aliquotasEcf), a.second});
  totais.append({QStringLiteral("F1"), z.Substituicao});
  totais.append({QStringLiteral("I1"), z.Isento});
  totais.append({QStringLiteral("N1"), z.NaoIncidente});
  totais.append({QStringLiteral("DT"), z.Desconto});
  totais.append({QStringLiteral("Can-T"), z.Cancelamento});
  QStringList r;
  const QString tipo = QStringLiteral("R03");
  const QString comeco = tipo + xMov(z.Serie, 20) + xMov(z.MfAdicional, 1) + modeloMov(modelo, alterado) +
                         nMov(tipo, "Número do Usuário", z.NumeroUsuario, 2) + nMov(tipo, "CRZ", z.ContadorZ, 6);
  for (const auto& t : totais)
    if (std::llround(t.second * 100) != 0)
      r << comeco + xMov(t.first, 7) + vMov(tipo, "Valor Acumulado", t.second, 13);
  return r;
}

QString RegistroR04(const TCupomMovimento& c, const QString& modelo, bool alterado) {
  // The subtotal is the sum of the items, before the discount and the
  // increase on it; the stored total is net of both.
  const double subtotal = c.Cancelado ? 0 : c.Total + c.Desconto - c.Acrescimo;
  const QString r = QStringLiteral("R04");
  return r + cMov(c.Serie, 20) + cMov(c.MfAdicional, 1) + modeloMov(modelo, alterado) +
         nMov(r, "Número do Usuário", c.NumeroUsuario, 2) + nMov(r, "CCF", c.Ccf, 6) + nMov(r, "COO", c.Coo, 6) +
         dMov(c.Data) + vMov(r, "Subtotal do Documento", subtotal, 14) + vMov(r, "Desconto sobre Subtotal", c.Desconto, 13) +
         QStringLiteral("V") + vMov(r, "Acréscimo sobre Subtotal", c.Acrescimo, 13) + QStringLiteral("V") +
         vMov(r, "Valor Total Líquido", c.Cancelado ? 0 : c.Total, 14) +
         (c.Cancelado ? QStringLiteral("S") : QStringLiteral("N")) + QString(13, QLatin1Char('0')) +
         QStringLiteral("D") + cMov(c.Cliente, 40) + nMov(r, "CPF/CNPJ do Adquirente", c.DocumentoCliente, 14);
}

QString RegistroR05(const TCupomMovimento& c, const TItemMovimentoEcf& i, const QString& modelo, bool alterado,
                    int decimais) {
  const QString casas = QString::number(decimais);
  const QString r = QStringLiteral("R05");
  return r + cMov(c.Serie, 20) + cMov(c.MfAdicional, 1) + modeloMov(RotinasTexto::TextoMaiusculo(modelo), alterado) +
         nMov(r, "Número do Usuário", c.NumeroUsuario, 2) + nMov(r, "COO", c.Coo, 6) + nMov(r, "CCF", c.Ccf, 6) +
         CampoFixoInteiro(i.Numero, 3, {r, "Número do Item"}) + cMov(i.Codigo, 14) + cMov(i.Descricao, 100) +
         CampoValorPaf({r, "Quantidade"}, i.Quantidade, 7, decimais) + cMov(i.Unidade, 3) +
         CampoValorPaf({r, "Valor Unitário"}, i.Unitario, 8, decimais) + vMov(r, "Desconto", i.Desconto, 8) +
         vMov(r, "Acréscimo", i.Acrescimo, 8) + vMov(r, "Valor Total Líquido", i.Total, 14) + cMov(i.Totalizador, 7) +
         (i.Cancelado ? QStringLiteral("S") : QStringLiteral("N")) +
         CampoValorPaf({r, "Quantidade Cancelada"}, i.QuantidadeCancelada, 7, decimais) +
         vMov(r, "Valor Cancelado", i.ValorCancelado, 13) + vMov(r, "Acréscimo Cancelado", i.AcrescimoCancelado, 13) +
         cMov(i.IndicadorArredondamento, 1) + cMov(i.IndicadorProducao, 1) + casas + casas;
}

QString RegistroR06(const TDocumentoMovimento& d, const QString& modelo, bool alterado) {
  const QString r = QStringLiteral("R06");
  return r + xMov(d.Serie, 20) + xMov(d.MfAdicional, 1) + modeloMov(modelo, alterado) +
         nMov(r, "Número do Usuário", d.NumeroUsuario, 2) + nMov(r, "COO", d.Coo, 6) + nMov(r, "GNF", d.Gnf, 6) +
         nMov(r, "GRG", d.Grg, 6) + nMov(r, "CDC", d.Cdc, 4) +
         xMov(d.Denominacao, 2) + dMov(d.DataEmissao) +
         (d.DataHoraEmissao.isValid() ? d.DataHoraEmissao.time().toString(QStringLiteral("HHmmss")) : QString(6, '0'));
}

QString RegistroR07(const TDocumentoMovimento& d, const QString& modelo, bool alterado) {
  const QString r = QStringLiteral("R07");
  return r + xMov(d.Serie, 20) + xMov(d.MfAdicional, 1) + modeloMov(modelo, alterado) +
         nMov(r, "Número do Usuário", d.NumeroUsuario, 2) + nMov(r, "COO", d.Coo, 6) + nMov(r, "CCF", d.Ccf, 6) +
         nMov(r, "GNF", d.Gnf, 6) + xMov(d.FormaPagamento, 15) + vMov(r, "Valor Pago", d.Valor, 13) +
         QStringLiteral("N") + QString(13, QLatin1Char('0'));
}

QString NomeArquivoMovimento(const QString& codigoModelo, const QString& serieConfigurada, const QDate& dia) {
  return codigoModelo + serieConfigurada.right(14) + dia.toString(QStringLiteral("ddMMyyyy"));
}
