#include "fiscal_printer/menu_paf.h"

#include <openssl/evp.h>

#include <QDate>
#include <QFile>

#include "fiscal_printer/identidade_ecf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

QByteArray Md5Arquivo(const QString& caminho) {
  // A file that cannot be read gives the digest of no bytes; any other is
  // hashed whole, whatever its size.
  QFile f(caminho);
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  EVP_DigestInit_ex(md, EVP_md5(), nullptr);
  if (f.open(QIODevice::ReadOnly)) {
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    qint64 lidos = 0;
    while ((lidos = f.read(bloco.data(), bloco.size())) > 0) EVP_DigestUpdate(md, bloco.constData(), size_t(lidos));
  }
  unsigned char digesto[EVP_MAX_MD_SIZE];
  unsigned tamanho = 0;
  EVP_DigestFinal_ex(md, digesto, &tamanho);
  EVP_MD_CTX_free(md);
  return QByteArray(reinterpret_cast<const char*>(digesto), int(tamanho));
}

QString Md5Hexadecimal(const QByteArray& digesto) { return QString::fromLatin1(digesto.toHex()); }

// ---------------------------------------------------------------------------
// Stand-ins of the fiscal menu's forms

QStringList& ChamadasMenuPaf() {
  static QStringList chamadas;
  return chamadas;
}

void TMenuPafMemoriaFiscal::DefinirTipoLeitura(const QString& tipo) { m_tipo = tipo; }

void TMenuPafMemoriaFiscal::MemoriaFiscalSigaClick() {
  const QDate inicio = QDate::fromString(InicioMemoria, QStringLiteral("dd/MM/yyyy"));
  const QDate fim = QDate::fromString(FimMemoria, QStringLiteral("dd/MM/yyyy"));
  const QString apelido = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  if (!inicio.isValid() || !fim.isValid() || fim < inicio) {
    MostrarMensagem(apelido + QStringLiteral(", o período da Leitura da Memória Fiscal está Incorreto, por favor "
                                             "Verifique."),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return;
  }
  if (MostrarMensagem(apelido + QStringLiteral(", Deseja Realmente Emitir Leitura da Memória Fiscal ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
      QLatin1String("SIM"))
    return;
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("Memória Fiscal"), QStringLiteral("Relatório de Memória Fiscal por data de ") +
                                                                   InicioMemoria + QStringLiteral(" até ") + FimMemoria +
                                                                   QLatin1Char(' ') + NumeroSerieEcf);
  ChamadasMenuPaf() << QStringLiteral("MemoriaFiscal:%1 %2 %3").arg(m_tipo, InicioMemoria, FimMemoria);
}

int TMenuPafMemoriaFiscal::ShowModal() {
  ChamadasMenuPaf() << QStringLiteral("MemoriaFiscal:ShowModal %1 %2 %3").arg(m_tipo, InicioMemoria, FimMemoria);
  return 0;
}

void TMenuPafMovimentoPorEcf::Show() {}

void TMenuPafMovimentoPorEcf::ArqEletMovimentoSigaClick() {}

std::function<std::unique_ptr<TMenuPafMemoriaFiscal>()>& CriarMenuPafMemoriaFiscal() {
  static std::function<std::unique_ptr<TMenuPafMemoriaFiscal>()> criar = [] {
    return std::make_unique<TMenuPafMemoriaFiscal>();
  };
  return criar;
}

std::function<std::unique_ptr<TMenuPafMovimentoPorEcf>()>& CriarMenuPafMovimentoPorEcf() {
  static std::function<std::unique_ptr<TMenuPafMovimentoPorEcf>()> criar = [] {
    return std::make_unique<TMenuPafMovimentoPorEcf>();
  };
  return criar;
}
