// The hall's table writes through the data module, each one business write.
#include "restaurant/melv_arq.h"
#include "platform/aplicacao.h"
#include "shared/carimbo_fiscal.h"
#include "shared/proceda.h"

// Writes the state of the hall's tables and the items entered on them, each method giving escrever
// one lambda to run as a unit. Entering an item is the longest path: it posts through the VendaDet
// dataset, stamps the table in the same write and aborts the whole if the table no longer matches.
// The lambda can run again after a conflict, so it rebuilds its row each time. A pizza is then
// marked by separate calls, one for the master row and one for each flavour.
TVendaAberta TMelvoraDb::AbrirVendaMesa(const TAberturaMesa& abertura) {
  TVendaAberta r;
  if (!escrever([&](TVendaMesaDados& d) { r = d.AbrirVendaMesa(abertura); })) return {};
  return r;
}

bool TMelvoraDb::ReativarMesa(const QString& mesa, const QString& numero) {
  bool reativou = false;
  // True needs both halves: the write succeeded and d.ReativarMesa reported a change. A write that
  // found nothing to reactivate gives false.
  return escrever([&](TVendaMesaDados& d) { reativou = d.ReativarMesa(mesa, numero); }) && reativou;
}

bool TMelvoraDb::LiberarMesa(const QString& mesa) {
  return escrever([&](TVendaMesaDados& d) { d.LiberarMesa(mesa); });
}

QString TMelvoraDb::ReservarMesa(const QString& mesa, const QString& cliente, const QString& garcomPadrao,
                                 const QString& numero) {
  QString garcom;
  escrever([&](TVendaMesaDados& d) { garcom = d.ReservarMesa(mesa, cliente, garcomPadrao, numero); });
  return garcom;
}

bool TMelvoraDb::MarcarOciosa(qint64 recnoMesa) {
  quint64 mudou = 0;
  // Exactly one row must have changed; 0 means the table was not marked, even though the write
  // itself succeeded.
  return escrever([&](TVendaMesaDados& d) { mudou = d.MarcarOciosa(recnoMesa); }) && mudou == 1;
}

bool TMelvoraDb::GravarPessoas(const QString& numero, int pessoas) {
  return escrever([&](TVendaMesaDados& d) { d.GravarPessoas(numero, pessoas); });
}

bool TMelvoraDb::SemearSalao() {
  const bool multiEmpresa = m_p.MultiEmpresa.Text == QLatin1String("S");
  return escrever([&](TVendaMesaDados& d) { d.SemearSalao(multiEmpresa); });
}

bool TMelvoraDb::GarantirRepique() {
  return escrever([&](TVendaMesaDados& d) { d.GarantirRepique(); });
}

// Returns the time stamped on the item, or nothing when it was not entered. mesaMudou may be null;
// when given, it separates a table that changed from the other failures.
std::optional<QDateTime> TMelvoraDb::LancarItemSalao(const TItemSalao& item, bool* mesaMudou) {
  bool gravou = false, mudou = false;
  QDateTime agora;
  // Stamps the table and returns the number of rows changed. Because the sale number is part of
  // the condition, 0 tells that the table no longer holds this sale, so the update serves as the
  // check too.
  const auto carimbarMesa = [&](TVendaMesaDados& d, bool comoOUltimo) {
    std::vector<std::pair<QString, QVariant>> valores = {
        {QStringLiteral("t"), agora}, {QStringLiteral("r"), item.RecnoMesa}, {QStringLiteral("n"), item.Numero}};
    // The stricter form also requires a situation not starting with "C" and the same promotion as
    // before. The extra value is bound only when the SQL contains :pp.
    if (comoOUltimo) valores.emplace_back(QStringLiteral("pp"), item.PromocaoDaMesa);
    return d.Executar(QStringLiteral("update mesas set ultimopedido=:t,situacao='F' where recno=:r and numerovenda=:n") +
                          (comoOUltimo ? QStringLiteral(" and coalesce(situacao,'') not like 'C%' and "
                                                        "coalesce(precopromocao,'')=:pp")
                                       : QString()),
                      valores);
  };
  const bool ok = escrever([&](TVendaMesaDados& d) {
    // Run again after a conflict: the row typed again from its values.
    if (VendaDet.Editando()) VendaDet.Cancelar();
    // Taken anew on each run, so the item, the table and the returned time agree with the run that
    // was kept.
    agora = contexto().Agora;
    // The table as the last item left it: checked before anything is
    // written (and held to the end).
    if (item.RecnoMesa > 0 && item.MesaDoUltimoItem && carimbarMesa(d, true) == 0) {
      // Set before the throw so the caller learns why nothing was entered; the exception itself
      // leaves no item behind.
      mudou = true;
      throw EAbort();
    }
    // The insert hook is taken off for this one insert and put back before the result is tested,
    // so a refused insert does not leave the dataset without it.
    const auto guarda = VendaDet.AntesInserir;
    VendaDet.AntesInserir = nullptr;
    const bool inseriu = VendaDet.Inserir();
    VendaDet.AntesInserir = guarda;
    if (!inseriu) throw EAbort();
    for (const auto& [nome, valor] : item.Valores) VendaDet.DefinirValor(nome, valor);
    // Set after the item's own values so that this time wins if they also carry an inicioservico.
    VendaDet.DefinirValor(QStringLiteral("inicioservico"), agora);
    // A new row has no earlier quantity; a value left from a previous edit must not be counted
    // against it.
    QtdeAntesEdicao = 0;
    m_produtoDado = item.Produto;
    // The item's rules refused it (the user told): nothing of it stays.
    const bool salvo = VendaDet.Gravar();
    // The product was lent only for Gravar. It is dropped before the result is tested, so a
    // refusal cannot leave it for the next item.
    m_produtoDado.reset();
    if (!salvo) throw EAbort();
    // The table must still hold the sale: another station may have paid or
    // freed it since the screen read it, and an item then would land in a
    // sale that is no longer the table's.
    if (item.RecnoMesa > 0 && !item.MesaDoUltimoItem && carimbarMesa(d, false) == 0)
      throw ErroBanco(QStringLiteral("a mesa não está mais com a venda ") + item.Numero +
                      QStringLiteral(" (fechada ou liberada em outro terminal); o item não foi lançado."));
    if (!item.GarcomGeral.isEmpty()) {
      d.Executar(QStringLiteral("update venda set vendedor=:g where numero=:n and empresa=:e"),
                 {{QStringLiteral("g"), item.GarcomGeral},
                  {QStringLiteral("n"), item.Numero},
                  {QStringLiteral("e"), item.Empresa}});
      // A sale with no table record changes its waiter only in venda; otherwise both rows change
      // within the same write.
      if (item.RecnoMesa > 0)
        d.Executar(QStringLiteral("update mesas set garcom=:g where recno=:r"),
                   {{QStringLiteral("g"), item.GarcomGeral}, {QStringLiteral("r"), item.RecnoMesa}});
    }
    gravou = true;
  });
  // A failed write can leave the typed row open in the dataset, and cancelling it here leaves
  // VendaDet ready for the next item.
  if (!ok && VendaDet.Editando()) VendaDet.Cancelar();
  if (mesaMudou) *mesaMudou = mudou;
  if (!ok || !gravou) return std::nullopt;
  // Called only once the write has succeeded, so the new waiter is never announced for a sale that
  // did not receive it.
  if (!item.GarcomGeral.isEmpty()) cabecalhoGravado(item.Numero, item.Empresa, {{"vendedor", item.GarcomGeral}});
  return agora;
}

bool TMelvoraDb::GravarGarcomMesa(qint64 recnoMesa, const QString& numero, const QString& garcom, bool padrao) {
  return escrever([&](TVendaMesaDados& d) {
    // A table without a sale number has no sale to update, so only its mesas row changes.
    if (!numero.isEmpty())
      d.Executar(QStringLiteral("update venda set vendedor=:g where numero=:n and empresa=:e"),
                 {{QStringLiteral("g"), garcom}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), contexto().Empresa}});
    // With padrao the same waiter also becomes the table's default; otherwise garcompadrao keeps
    // its value.
    d.Executar(QStringLiteral("update mesas set garcom=:g") +
                   (padrao ? QStringLiteral(",garcompadrao=:g") : QString()) + QStringLiteral(" where recno=:r"),
               {{QStringLiteral("g"), garcom}, {QStringLiteral("r"), recnoMesa}});
  });
}

// True means the print handler was called directly. Without a handler the request goes to
// pedirImpressao and the answer is false, even though it was passed on.
bool TMelvoraDb::CriaGrupoImpressao(const QString& tipo, const QString& mesa, const QString& numero) {
  if (!Impressoes.CriaGrupoImpressao) {
    pedirImpressao(QStringLiteral("CriaGrupoImpressao"), {tipo, mesa, numero});
    return false;
  }
  Impressoes.CriaGrupoImpressao(tipo, mesa, numero);
  return true;
}

bool TMelvoraDb::MarcarPizzaMestre(qint64 recno, double valor) {
  return escrever([&](TVendaMesaDados& d) {
    // Price and total receive the same value, so this row carries the pizza's whole amount. The
    // record number also goes to TCarimboFiscal to name the row being changed.
    d.Executar(QStringLiteral("update vendadet set precovenda=:v,total=:v,lote='Master' where recno=:r"),
               {{QStringLiteral("v"), valor}, {QStringLiteral("r"), recno}},
               TCarimboFiscal::Registros(QStringLiteral("vendadet"), {recno}));
  });
}

bool TMelvoraDb::MarcarSaborPizza(qint64 recno, qint64 mestre, double fracao) {
  return escrever([&](TVendaMesaDados& d) {
    // The flavour row points to its master through lote and keeps only its share as quantity:
    // master 120 and fraction 0.5 store lote "120" and qtde 0.5. Price, total and commission
    // become zero so that the pizza is not charged twice.
    d.Executar(QStringLiteral("update vendadet set lote=:l,qtde=:q,vendedor='',comissao=0,vlcomissao=0,precovenda=0,"
                              "total=0 where recno=:r"),
               {{QStringLiteral("l"), QString::number(mestre)}, {QStringLiteral("q"), fracao}, {QStringLiteral("r"), recno}},
               TCarimboFiscal::Registros(QStringLiteral("vendadet"), {recno}));
  });
}
