// A field-sales tablet as the exchange server sees it: it leaves request
// files in the tablets' folder (lower-case names, fixed-width item lines and
// tag lines, Windows-1252, CR LF, each file stored whole) and fetches the
// answers the workstation leaves there. It works through any file-server
// client (FTP on loopback in the tests).
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TTransferencia;

class TTabletEmulado {
public:
  // `pasta` is the tablets' folder on the server ("/tablet").
  TTabletEmulado(std::unique_ptr<TTransferencia> cliente, QString pasta);
  ~TTabletEmulado();
  bool Conectar(const QString& servidor, const QString& usuario, const QString& senha);

  // --- requests (true when the file is on the server) -------------------------
  // A load that carries nothing ("tbpcc", "tbpcf", "tbpca", "tbpcm", "tbpci", "tbpcg").
  bool PedirCarga(const QString& prefixo, const QString& id);
  // The products of a company ("" all companies): "CARREGAR ESTOQUE" + code.
  bool PedirProdutos(const QString& id, const QString& empresa);
  // A new customer ("tbpincl") or prospect ("tbpincp"): its tags on one line.
  bool IncluirCadastro(const QString& prefixo, const QString& id, const QList<QPair<QString, QString>>& tags);
  // A stock query: the company, then the product code.
  bool ConsultarSaldo(const QString& id, const QString& empresa, const QString& codigo);
  struct Item {
    QString Codigo;
    QString Quantidade;  // as typed on the tablet ("2", "1,5")
    QString Cliente, Vendedor, Empresa, Operador;
  };
  // A quote ("cxpgo"), sale ("tbpgv") or internal exit ("tbpgs").
  bool Documento(const QString& prefixo, const QString& id, const QList<Item>& itens);
  // Any file of bytes (an empty request, a damaged one).
  bool Deixar(const QString& nome, const QByteArray& bytes);

  // --- answers --------------------------------------------------------------------
  // The bytes of a file of the folder; nothing when it is not there.
  std::optional<QByteArray> Buscar(const QString& nome);
  // The names in the folder.
  QStringList Arquivos();

  // One fixed-width item line (183 characters).
  static QString LinhaItem(const Item& item);
  // Windows-1252 bytes with CR LF after each line.
  static QByteArray Arquivo(const QStringList& linhas);

private:
  QString m_pasta;
  std::unique_ptr<TTransferencia> m_cliente;
  QString m_trabalho;
};
