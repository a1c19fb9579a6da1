#include "fiscal_printer/menu_paf.h"

#include <openssl/evp.h>

#include <QFile>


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
// The plain forms, until the fiscal menu module sets its own

QStringList& ChamadasMenuPaf() {
  static QStringList chamadas;
  return chamadas;
}

void TMenuPafMemoriaFiscal::DefinirTipoLeitura(const QString& tipo) { m_tipo = tipo; }

void TMenuPafMemoriaFiscal::MemoriaFiscalSigaClick() {}

int TMenuPafMemoriaFiscal::ShowModal() { return 0; }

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
