/*
 * Keeps one capturacaixa row per held document and turns the documents a sale took into the
 * statements that finish them. Reservar inserts the row and falls back on Dono when the key is
 * already there, while LivresPara rebuilds the same key in SQL so that document queries can leave
 * out rows held elsewhere. TCapturasDaVenda carries the sale's lists to JSON text and back, and
 * ConcluirCapturas runs them through the caller's executor, so the caller decides where those
 * writes take place.
 */
#include "pos/dados/captura_dados.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "pos/dados/consultas_venda.h"
#include "shared/carimbo_fiscal.h"

namespace {

// Company and number are trimmed, so padded and unpadded values meet on one key: os, " 1" and "25
// " give "os|1|25". LivresPara spells out this layout in SQL, and the two must change together or
// held documents would be offered again.
QString chaveCaptura(const QString& tabela, const QString& empresa, const QString& numero) {
  return tabela + QLatin1Char('|') + empresa.trimmed() + QLatin1Char('|') + numero.trimmed();
}

}  // namespace

QString TCapturaDados::Reservar(const QString& tabela, const QString& empresa, const QString& numero,
                                const QString& maquina) {
  const QString chave = chaveCaptura(tabela, empresa, numero);
  // The key is the table's primary key: of two registers inserting at once,
  // one row stays, and its terminal holds the document. The row inserted is
  // this terminal's; only one found there is read for its owner.
  const quint64 inserida =
      ConsultaVenda::Executar(m_conexao,
                              QStringLiteral("insert ignore into capturacaixa (Chave,Tabela,Empresa,Numero,Maquina) "
                                             "values (:k,:t,:e,:n,:m)"),
                              {{QStringLiteral("k"), chave},
                               {QStringLiteral("t"), tabela},
                               {QStringLiteral("e"), empresa.trimmed()},
                               {QStringLiteral("n"), numero.trimmed()},
                               {QStringLiteral("m"), maquina}});
  // insert ignore reports one row when it took the key and none on a duplicate, and only then is
  // the stored owner compared with this terminal.
  if (inserida == 1) return QString();
  const QString dono = Dono(tabela, empresa, numero);
  return dono == maquina ? QString() : dono;
}

QString TCapturaDados::Dono(const QString& tabela, const QString& empresa, const QString& numero) {
  TConsulta q = ConsultaVenda::Abrir(m_conexao, QStringLiteral("select Maquina from capturacaixa where Chave=:k"),
                                     {{QStringLiteral("k"), chaveCaptura(tabela, empresa, numero)}});
  return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

void TCapturaDados::Liberar(const QString& maquina) {
  ConsultaVenda::Executar(m_conexao, QStringLiteral("delete from capturacaixa where Maquina=:m"),
                          {{QStringLiteral("m"), maquina}});
}

QString TCapturaDados::LivresPara(const QString& tabela, const QString& maquina) {
  // tabela is placed in the text as a bare identifier, so it must be a plain table name. A null
  // company is turned into '' first, because concat with a null argument yields null and the row
  // would then never match its hold.
  return QStringLiteral("not exists (select 1 from capturacaixa cc where cc.Chave=concat('") + tabela +
         QStringLiteral("|',trim(coalesce(") + tabela + QStringLiteral(".empresa,'')),'|',trim(") + tabela +
         QStringLiteral(".numero)) and cc.Maquina<>") + TextoSql(maquina) + QLatin1Char(')');
}

QString TCapturasDaVenda::ParaTexto() const {
  QJsonObject o;
  o[QStringLiteral("Empresa")] = Empresa;
  o[QStringLiteral("Orcamentos")] = QJsonArray::fromStringList(OrcamentosApagar);
  o[QStringLiteral("PrePedidos")] = QJsonArray::fromStringList(PrePedidosApagar);
  o[QStringLiteral("Ordens")] = QJsonArray::fromStringList(OrdensServico);
  QJsonArray r;
  // Each recno travels as a JSON double, exact up to 2^53, and DeTexto casts it back to qint64.
  for (qint64 n : RecebiveisApagar) r.append(double(n));
  o[QStringLiteral("Recebiveis")] = r;
  o[QStringLiteral("Reservou")] = Reservou;
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON object, or that lacks a key, raises no error: the field concerned stays
// empty or false. The key names must match those ParaTexto writes.
TCapturasDaVenda TCapturasDaVenda::DeTexto(const QString& texto) {
  TCapturasDaVenda c;
  const QJsonObject o = QJsonDocument::fromJson(texto.toUtf8()).object();
  const auto lista = [&](const char* n) {
    QStringList l;
    for (const QJsonValue& v : o.value(QString::fromLatin1(n)).toArray()) l << v.toString();
    return l;
  };
  c.Empresa = o.value(QStringLiteral("Empresa")).toString();
  c.Reservou = o.value(QStringLiteral("Reservou")).toBool();
  c.OrcamentosApagar = lista("Orcamentos");
  c.PrePedidosApagar = lista("PrePedidos");
  c.OrdensServico = lista("Ordens");
  for (const QJsonValue& v : o.value(QStringLiteral("Recebiveis")).toArray()) c.RecebiveisApagar << qint64(v.toDouble());
  return c;
}

void ConcluirCapturas(const ExecutarCaptura& executar, const TCapturasDaVenda& c, const QString& maquina) {
  const auto porNumero = [&](const QString& sql, const QString& numero, const TCarimboFiscal& carimbo = {}) {
    executar(sql, {{QStringLiteral("n"), numero}, {QStringLiteral("e"), c.Empresa}}, carimbo);
  };
  for (const QString& n : c.OrcamentosApagar) {
    porNumero(QStringLiteral("delete from osdet where Numero=:n and Empresa=:e"), n);
    porNumero(QStringLiteral("delete from os where Numero=:n and Empresa=:e"), n);
  }
  // The Tipo='D' condition spares venda rows of another type that share the number and company.
  for (const QString& n : c.PrePedidosApagar)
    porNumero(QStringLiteral("delete from venda where Numero=:n and Empresa=:e and Tipo='D'"), n);
  // An order whose CupomFiscal is already filled does not match, so running this again leaves its
  // mark alone.
  for (const QString& n : c.OrdensServico)
    porNumero(QStringLiteral("update os set CupomFiscal='OK' where Numero=:n and Empresa=:e and Tipo='0' and "
                             "(CupomFiscal is null or CupomFiscal='')"),
              n, CarimboDocumento(QStringLiteral("os"), n, c.Empresa));
  for (qint64 recno : c.RecebiveisApagar)
    executar(QStringLiteral("delete from recpag where recno=:r"), {{QStringLiteral("r"), recno}}, {});
  // Releases by terminal, not by document, so holds on documents absent from these lists go too.
  if (c.Reservou)
    executar(QStringLiteral("delete from capturacaixa where Maquina=:m"), {{QStringLiteral("m"), maquina}}, {});
}
