#include "platform/tablet_emulado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/transferencia.h"

namespace {

// The tablet's own code page: Latin-1 and the letters Windows-1252 adds.
QByteArray tabletCodificar(const QString& texto) {
  static const QMap<char16_t, char> altos = {{0x20AC, char(0x80)}, {0x201C, char(0x93)}, {0x201D, char(0x94)},
                                             {0x2018, char(0x91)}, {0x2019, char(0x92)}, {0x2013, char(0x96)},
                                             {0x2014, char(0x97)}, {0x2026, char(0x85)}};
  QByteArray r;
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (u < 0x100) r += char(u);
    else r += altos.value(u, '?');
  }
  return r;
}

QString tabletCampo(const QString& texto, int largura) { return texto.left(largura).leftJustified(largura); }

}  // namespace

TTabletEmulado::TTabletEmulado(std::unique_ptr<TTransferencia> cliente, QString pasta)
    : m_pasta(std::move(pasta)), m_cliente(std::move(cliente)) {
  m_trabalho = QDir::tempPath() + QStringLiteral("/tablet-emulado-%1").arg(quintptr(this));
  QDir().mkpath(m_trabalho);
}

TTabletEmulado::~TTabletEmulado() { QDir(m_trabalho).removeRecursively(); }

bool TTabletEmulado::Conectar(const QString& servidor, const QString& usuario, const QString& senha) {
  return m_cliente->Conectar(servidor, usuario, senha);
}

QByteArray TTabletEmulado::Arquivo(const QStringList& linhas) {
  QByteArray r;
  for (const QString& l : linhas) r += tabletCodificar(l) + "\r\n";
  return r;
}

QString TTabletEmulado::LinhaItem(const Item& i) {
  return tabletCampo(i.Codigo, 22) + tabletCampo(i.Quantidade, 6) + tabletCampo(i.Cliente, 60) +
         tabletCampo(i.Vendedor, 40) + tabletCampo(i.Empresa, 15) + tabletCampo(i.Operador, 40);
}

bool TTabletEmulado::Deixar(const QString& nome, const QByteArray& bytes) {
  const QString local = m_trabalho + QLatin1Char('/') + nome;
  QFile f(local);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
  f.close();
  const bool ok = m_cliente->Enviar(local, m_pasta + QLatin1Char('/') + nome);
  QFile::remove(local);
  return ok;
}

bool TTabletEmulado::PedirCarga(const QString& prefixo, const QString& id) {
  return Deixar(prefixo + id + QStringLiteral(".txt"), Arquivo({QStringLiteral("carga")}));
}

bool TTabletEmulado::PedirProdutos(const QString& id, const QString& empresa) {
  return Deixar(QStringLiteral("tbpcp") + id + QStringLiteral(".txt"),
                Arquivo({QStringLiteral("CARREGAR ESTOQUE ") + empresa}));
}

bool TTabletEmulado::IncluirCadastro(const QString& prefixo, const QString& id,
                                     const QList<QPair<QString, QString>>& tags) {
  QString linha;
  for (const auto& [tag, valor] : tags)
    linha += QLatin1Char('<') + tag + QLatin1Char('>') + valor + QStringLiteral("</") + tag + QLatin1Char('>');
  return Deixar(prefixo + id + QStringLiteral(".txt"), Arquivo({linha}));
}

bool TTabletEmulado::ConsultarSaldo(const QString& id, const QString& empresa, const QString& codigo) {
  return Deixar(QStringLiteral("tbpps") + id + QStringLiteral(".txt"), Arquivo({empresa, codigo}));
}

bool TTabletEmulado::Documento(const QString& prefixo, const QString& id, const QList<Item>& itens) {
  QStringList linhas;
  for (const Item& i : itens) linhas << LinhaItem(i);
  return Deixar(prefixo + id + QStringLiteral(".txt"), Arquivo(linhas));
}

std::optional<QByteArray> TTabletEmulado::Buscar(const QString& nome) {
  const QString local = m_trabalho + QLatin1Char('/') + nome;
  QFile::remove(local);
  try {
    if (!m_cliente->Listar(m_pasta).contains(nome)) return std::nullopt;
  } catch (const ErroTransferencia&) {
    return std::nullopt;
  }
  if (!m_cliente->Receber(m_pasta + QLatin1Char('/') + nome, local)) return std::nullopt;
  QFile f(local);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = f.readAll();
  f.close();
  QFile::remove(local);
  return bytes;
}

QStringList TTabletEmulado::Arquivos() {
  try {
    return m_cliente->Listar(m_pasta);
  } catch (const ErroTransferencia&) {
    return {};
  }
}
