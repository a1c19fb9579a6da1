// The service-order screen's documents: a new order or quote with its
// numbers, finding and reloading one, the plate (checked, suggested,
// created in the vehicle register, changed), the customer, the header's
// pick lists and dates, save, cancel and delete.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/dados/rotinas_movimento.h"
#include "verticals/dados/oficina_dados.h"
#include "verticals/regras/cabecalho_os.h"
#include "verticals/regras/tela_oficina.h"
#include "verticals/telas/lista_veiculos.h"
#include "verticals/telas/oficina_servico.h"

using AtalhosHub::hub;

namespace {

// Base colour of the number field while a new document holds its number locked; assigning a
// default QPalette() takes it off again once the number may be typed.
const QColor kEntradaPrata(0xC0, 0xC0, 0xC0);

// Plates are taken trimmed and in capitals, so " abc1234" and "ABC1234" count as the same plate in
// the comparisons and lookups below.
QString entradaPlaca(const QLineEdit* e) { return e->text().trimmed().toUpper(); }

}  // namespace

// ---------------------------------------------------------------------------
// New documents

namespace {
// Both kinds of new document come through here. It leaves `os` on an inserted row that is still
// unsaved, with its kind, its company and forecast numbers filled in, and the clerk placed on the
// situation field. A missing company, a database error or a refused insert ends it early.
void novoDocumento(TOficinaServico& t, const QString& tipo) {
  TOficinaDb& db = t.Db();
  t.CbEmpresa->setText(hub().EmpresaPadrao.Text);
  // The field has just received the default company, so this really tests whether a default
  // exists. It counts only where the company field is visible; with the field hidden the document
  // goes on and gets no company value here.
  if (t.CbEmpresa->isVisible() && t.CbEmpresa->text().trimmed().isEmpty()) {
    MostrarMensagem(hub().ApelidoUsuario.Text +
                        QStringLiteral(", é necessário definir a empresa antes de efetivar a solicitação !!!"),
                    QStringLiteral("Atenção..."), QStringLiteral("OK"));
    t.EdNumero->setFocus();
    return;
  }
  // A document being typed is given up for the new one.
  db.OsDetalhe.Cancelar();
  // The lines are cancelled before their header, and neither asks the clerk anything: unsaved
  // typing is dropped from here on, even if a later step fails.
  db.Os.Cancelar();
  try {
    // At most one row is fetched, and which one does not matter: the query is there to open `os`
    // with its columns so that a row can be inserted.
    db.Os.Abrir(QStringLiteral("select * from os limit 0,1"));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (!db.Os.Inserir()) return;
  db.NumerarAoGravar = true;
  db.Os.DefinirValor(QStringLiteral("total"), 0.0);
  db.Os.DefinirValor(QStringLiteral("tipo"), tipo);
  if (!t.CbEmpresa->text().trimmed().isEmpty()) db.Os.DefinirValor(QStringLiteral("empresa"), t.CbEmpresa->text().trimmed());
  // The numbers the counters give now; the save draws them for good.
  for (const auto& [coluna, numero] : db.NumerosPrevistos(tipo, db.Os.Texto(QStringLiteral("empresa"))))
    db.Os.DefinirValor(coluna, numero);
  // Built after the header is filled, so the grid stops showing the lines of the document that was
  // open before.
  db.MontaDetalhe(0, QStringLiteral("recno"));
  t.EdNumero->setText(db.Os.Texto(QStringLiteral("numero")));
  QPalette p = t.EdNumero->palette();
  p.setColor(QPalette::Base, kEntradaPrata);
  t.EdNumero->setPalette(p);
  // The read-only state is more than a display matter: BuscaClick reads it as "no number was
  // typed" and opens the pending list. Reloading a saved document, cancelling a new one or
  // deleting one lifts it.
  t.EdNumero->setReadOnly(true);
  t.DbPlaca->clear();
  // Runs once the kind and the values are set, since the state of the fields follows them, and
  // before the focus moves to one of those fields.
  t.HabilitaDesabilita();
  t.DbSituacao->setFocus();
}
}  // namespace

// A direct call is not stopped by a disabled button the way a mouse click is, so the state is
// tested here.
void TOficinaServico::OSNovoClick() {
  if (ImOs->isEnabled()) novoDocumento(*this, RegrasOs::kTipoOrdemServico);
}

// Takes the same route as a service order; the kind passed is the only difference.
void TOficinaServico::ORNovoClick() {
  if (ImOr->isEnabled()) novoDocumento(*this, RegrasOs::kTipoOrcamento);
}

// ---------------------------------------------------------------------------
// Search and reload

void TOficinaServico::BuscaClick() { BuscaClick(LbCliente); }

// The sender picks the path. LbCliente, which the overload without arguments passes, reloads the
// number shown; any other sender first settles which number is wanted. With 1200 open, typing 1350
// loads 1350 directly, while leaving 1200 in the field opens the pending list.
void TOficinaServico::BuscaClick(QObject* sender) {
  TOficinaDb& db = *m_db;
  if (sender != LbCliente) {
    // A number typed is looked up; otherwise (nothing typed, or the number
    // of the document already shown) the pending documents' list opens.
    const QString aberto = db.Os.Ativo() && !db.Os.Vazio() ? db.Os.Texto(QStringLiteral("numero")) : QString();
    if (NumeroMostrado().isEmpty() || EdNumero->isReadOnly() ||
        NumeroMostrado().trimmed().compare(aberto.trimmed(), Qt::CaseInsensitive) == 0) {
      // Starts as true so that a query that throws ends the search as an empty table does, with
      // the error itself going to the log.
      bool vazia = true;
      try {
        vazia = AbrirConsultaVazia();
      } catch (const ErroBanco& e) {
        hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
      }
      if (vazia) {
        const bool paf = hub().VersaoEspecial.Text == QLatin1String("PAF");
        avisar(usuario() + (paf ? QStringLiteral(", não existe DAV-OS / Ordem de serviço no banco de dados !!!")
                                : QStringLiteral(", não existe orçamento / ordem de serviço no banco de dados !!!")),
               kAtencao, QStringLiteral("OK"), DbData);
        return;
      }
      // The pending documents' window leaves the number chosen (empty on Esc).
      EdNumero->clear();
      // The result is read from the number field on the next line, so this call has to return only
      // after the window is closed. Where no module caller is set, the field stays empty and the
      // old number is put back.
      if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TOficinaPendente"), {});
      // Left without a choice: the document shown stays.
      if (NumeroMostrado().isEmpty() && !aberto.isEmpty()) EdNumero->setText(aberto);
    }
  }
  // Reload of the number shown.
  EdNumero->setFocus();
  const QString numero = NumeroMostrado();
  // A reload needs something other than blanks in the first two characters: "7" passes, while an
  // empty field or one that starts with two spaces leaves the data as it is.
  if (!numero.left(2).trimmed().isEmpty()) {
    // Unsaved lines and header are dropped without a question before another document is loaded
    // over them.
    db.OsDetalhe.Cancelar();
    db.Os.Cancelar();
    // A document is looked up by company and number together. The company comes from the record
    // still loaded after the cancel, then from the company field, and last from the default
    // company.
    QString empresa = db.Os.Ativo() && !db.Os.Vazio() ? db.Os.Texto(QStringLiteral("empresa")) : QString();
    if (empresa.isEmpty()) empresa = CbEmpresa->text().trimmed().isEmpty() ? hub().EmpresaPadrao.Text : CbEmpresa->text().trimmed();
    db.CarregarDocumento(empresa, numero);
    // A saved document's number is typed again for the next search.
    if (!db.Os.Vazio()) {
      EdNumero->setReadOnly(false);
      EdNumero->setPalette(QPalette());
    }
  }
  // The record has the last word on the company, whatever the field held when the search began.
  if (db.Os.Ativo() && !db.Os.Vazio()) CbEmpresa->setText(db.Os.Texto(QStringLiteral("empresa")));
  HabilitaDesabilita();
  // A document found moves the clerk on to the date; otherwise the focus stays on the number for
  // another try.
  if (!NumeroMostrado().isEmpty() && db.Os.Ativo() && !db.Os.Vazio()) DbData->setFocus();
  else EdNumero->setFocus();
}

// One row is enough to answer, so the size of the table does not matter. A database error is not
// caught here: the caller has to handle it.
bool TOficinaServico::AbrirConsultaVazia() {
  TConsulta q(&hub().VarnelRede);
  q.SetSQL(QStringLiteral("select recno from os limit 1"));
  q.Open();
  return q.IsEmpty();
}

// ---------------------------------------------------------------------------
// Plate

void TOficinaServico::DbPlacaEnter() {
  QPalette p = DbPlaca->palette();
  const bool novo = m_db->Os.Ativo() && m_db->Os.Novo();
  // Decided again on each entry, because the same field serves new and saved documents: only a row
  // not yet saved accepts typing, shown by the yellow base, while a saved one gets the light grey.
  DbPlaca->setReadOnly(!novo);
  p.setColor(QPalette::Base, novo ? QColor(0xFF, 0xFF, 0x80) : QColor(0xE8, 0xE8, 0xE8));
  DbPlaca->setPalette(p);
}

void TOficinaServico::DbPlacaExit() {
  DbPlaca->setPalette(QPalette());
  // Handling a plate opens messages and the vehicle register, which take the focus and would bring
  // control back here for the same plate. The flag stops that second pass.
  if (m_tratandoPlaca) return;
  TOficinaDb& db = *m_db;
  const QString placa = entradaPlaca(DbPlaca);
  // A saved document's plate changes only through its panel.
  if (!db.Os.Ativo() || !db.Os.Novo() || placa.isEmpty() || placa == db.Os.Texto(QStringLiteral("placa")).trimmed())
    return;
  m_tratandoPlaca = true;
  tratarPlaca(placa);
  m_tratandoPlaca = false;
}

// Enter handles the plate before the focus moves. When tratarPlaca has put the plate in the
// record, the exit that follows finds both equal and does nothing, so the plate is not handled
// twice.
void TOficinaServico::DbPlacaEnterKey() {
  const QString placa = entradaPlaca(DbPlaca);
  if (placa.isEmpty()) return;
  TOficinaDb& db = *m_db;
  if (db.Os.Ativo() && db.Os.Novo() && placa != db.Os.Texto(QStringLiteral("placa")).trimmed()) {
    m_tratandoPlaca = true;
    const bool ok = tratarPlaca(placa);
    m_tratandoPlaca = false;
    // A refused plate keeps the clerk in the field; going on would only trigger the exit handling
    // for the same plate.
    if (!ok) return;
  }
  // Read after the plate is handled, since tratarPlaca may have just replaced the customer with
  // the vehicle's owner.
  const QString cliente = db.Os.Texto(QStringLiteral("cliente")).trimmed();
  // Compared only when a customer is shown and a vehicle row is loaded. Outer spaces are ignored
  // but case is not, so "Ana" and "ANA" count as different customers.
  if (!DbNomeCliente->text().trimmed().isEmpty() && db.Veiculos.Ativo() && !db.Veiculos.Vazio() &&
      db.Veiculos.Texto(QStringLiteral("cliente")).trimmed() != cliente) {
    avisar(usuario() + QStringLiteral(", o Cliente relacionado a ") + RegrasTelaOs::PlacaNomeada(LegendaPlaca(), placa) +
               QStringLiteral(" não pode ser diferente do Cliente da [O.S.] !!!"),
           QStringLiteral("Atenção..."), QStringLiteral("ERRO"), DbPlaca);
    return;
  }
  DbData->setFocus();
}

// Has three outcomes. A plate with an open document is refused unless two are allowed; a plate
// with a known owner fills plate and customer; an unknown one is created in the register if the
// clerk agrees. A database error in the lookups before that question also refuses the plate.
bool TOficinaServico::tratarPlaca(const QString& placa) {
  TOficinaDb& db = *m_db;
  TOficinaDados dados(hub().VarnelRede);
  const QString nomeada = RegrasTelaOs::PlacaNomeada(LegendaPlaca(), placa);
  try {
    // A plate with a document still open is told at once (the save checks
    // it again in its own statement).
    if (!db.PermiteDuasAbertas) {
      if (const auto aberto = dados.DocumentoAbertoDaPlaca(placa)) {
        avisar(RegrasTelaOs::MensagemPlacaAberta(usuario(), LegendaPlaca(), placa, *aberto), QStringLiteral("Atenção..."),
               QStringLiteral("ERRO"), DbPlaca);
        return false;
      }
    }
    // The owner replaces a customer already chosen for the document, which keeps the two in
    // agreement.
    if (const auto dono = dados.DonoDaPlaca(placa)) {
      db.Os.DefinirValor(QStringLiteral("placa"), placa);
      db.Os.DefinirValor(QStringLiteral("cliente"), *dono);
      HabilitaDesabilita();
      return true;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  if (!perguntar(usuario() + QStringLiteral(", ") + nomeada + QStringLiteral(" não encontrado deseja criar ?"),
                 QStringLiteral("Responda-me..."))) {
    avisar(usuario() + QStringLiteral(", ") + nomeada + QStringLiteral(" não encontrado !!!"), QStringLiteral("Atenção..."),
           QStringLiteral("ERRO"), DbPlaca);
    return false;
  }
  // The vehicle register on a new row for the plate; back here once saved.
  TListaVeiculos* lista = prepararVeiculos();
  // The register hands its plate back through the hub, where AdicionaPlaca picks it up, so the two
  // calls must stay in this order.
  lista->MostraVeiculo(placa, db.Os.Texto(QStringLiteral("cliente")), true, CaracteresEspeciais,
                       db.Os.Texto(QStringLiteral("empresa")));
  AdicionaPlaca();
  // AdicionaPlaca ends by saving the header, and a header that was saved is no longer new and
  // skips this block. One still being typed receives the typed plate here, with its owner if the
  // register now has one.
  if (db.Os.Ativo() && db.Os.Novo()) {
    db.Os.DefinirValor(QStringLiteral("placa"), placa);
    try {
      if (const auto dono = dados.DonoDaPlaca(placa)) db.Os.DefinirValor(QStringLiteral("cliente"), *dono);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
    }
    HabilitaDesabilita();
  }
  return true;
}

// The register window is created as a child of this screen, so Qt destroys it with the screen at
// the latest. The captions are passed by position: plate, brand, year, model, colour, chassis,
// description.
TListaVeiculos* TOficinaServico::prepararVeiculos() {
  auto* lista = new TListaVeiculos(this);
  lista->AplicarLegendas({LbPlaca->text(), LbMarca->text(), LbAno->text(), LbModelo->text(), LbCor->text(),
                          LbChassi->text(), LbDescricao->text()});
  lista->MostrarContrato(OficinaVeiculosVerContrato);
  return lista;
}

// Takes over the plate the vehicle register left in the hub. With no plate there, or with a
// document already saved, nothing changes.
void TOficinaServico::AdicionaPlaca() {
  TOficinaDb& db = *m_db;
  const QString placa = hub().Placa.Text.trimmed();
  if (!db.Os.Ativo() || !db.Os.Novo() || placa.isEmpty()) return;
  db.Os.DefinirValor(QStringLiteral("placa"), placa);
  TOficinaDados dados(hub().VarnelRede);
  try {
    const auto dono = dados.DonoDaPlaca(placa);
    // The customer's company is used only to fill a gap: the document has none, the company field
    // is visible and the plate has an owner. A company already set is kept.
    if (db.Os.Texto(QStringLiteral("empresa")).trimmed().isEmpty() && CbEmpresa->isVisible() && dono) {
      TConsulta q(&hub().VarnelRede);
      q.SetSQL(QStringLiteral("select empresa from cliente where fantasia=:f limit 1"));
      q.ParamByName(QStringLiteral("f")) = *dono;
      q.Open();
      if (!q.IsEmpty()) db.Os.DefinirValor(QStringLiteral("empresa"), q.FieldByName(QStringLiteral("empresa")).AsString());
    }
    // The vehicle's owner is the document's customer.
    if (dono) db.Os.DefinirValor(QStringLiteral("cliente"), *dono);
  } catch (const ErroBanco& e) {
    // A failed lookup is logged and does not stop the step: the plate is still shown and the save
    // still tried.
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  DbPlaca->setText(placa);
  // Taking a plate from the register therefore also tries to store the new document, without
  // waiting for the save button.
  db.GravarCabecalho();
  HabilitaDesabilita();
}

void TOficinaServico::SugestaoPlacaClick() {
  // A suggestion never replaces a plate that is already typed.
  if (!DbPlaca->text().trimmed().isEmpty()) return;
  if (!perguntar(usuario() + QStringLiteral(", Deseja Que eu sugira o Número para o Objeto da Manutenção ?"), kResponda))
    return;
  qint64 maior = 0;
  try {
    maior = TOficinaDados(hub().VarnelRede).MaiorPlacaNumerica();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  // One above the highest numeric plate: a highest of 41 suggests 42, and 0 suggests 1.
  const QString placa = QString::number(maior + 1);
  DbPlaca->setText(placa);
  // The register takes the focus: the plate is not handled as left.
  m_tratandoPlaca = true;
  TListaVeiculos* lista = prepararVeiculos();
  lista->MostraVeiculo(placa, QString(), true, CaracteresEspeciais, m_db->Os.Texto(QStringLiteral("empresa")));
  m_tratandoPlaca = false;
  AdicionaPlaca();
  // The focus moves on only when the register brought a customer.
  if (!m_db->Os.Texto(QStringLiteral("cliente")).trimmed().isEmpty()) DbData->setFocus();
}

// Opens the register with no plate and no customer, to look a vehicle up rather than create one
// for a given plate. What it leaves in the hub is taken over as in the other paths, and the flag
// keeps the plate field's exit quiet meanwhile.
void TOficinaServico::ImTipoOficinaClick() {
  m_tratandoPlaca = true;
  auto* lista = new TListaVeiculos(this);
  lista->MostraVeiculo(QString(), QString(), false, CaracteresEspeciais, m_db->Os.Texto(QStringLiteral("empresa")));
  m_tratandoPlaca = false;
  AdicionaPlaca();
  if (!m_db->Os.Texto(QStringLiteral("cliente")).trimmed().isEmpty()) DbData->setFocus();
}

// ---------------------------------------------------------------------------
// Plate change panel

void TOficinaServico::ImAlterarPlacaClick() {
  // The right is tested before the panel appears, so a clerk without it never gets to type a new
  // plate.
  if (!hub().TemDireito(QStringLiteral("oficinaordemservicoalterarplaca"))) {
    avisar(usuario() + QStringLiteral(", você não tem direito a alterar [") + LegendaPlaca() + QStringLiteral("] !!!"),
           QStringLiteral("Atenção !!!"), QStringLiteral("OK"), DbPlaca);
    return;
  }
  PnLbPlaca->setText(QStringLiteral("Alterar ") + LegendaPlaca());
  EdNovaPlaca->clear();
  centralizar(PnAlterarPlaca);
  EdNovaPlaca->setFocus();
}

void TOficinaServico::SigaAlterarPlacaClick() {
  TOficinaDb& db = *m_db;
  const QString nova = entradaPlaca(EdNovaPlaca);
  if (nova.isEmpty()) {
    avisar(usuario() + QStringLiteral(", [") + LegendaPlaca() + QStringLiteral("] não pode ficar em branco !!!"),
           QStringLiteral("Atenção !!!"), QStringLiteral("OK"), EdNovaPlaca);
    return;
  }
  // Only a saved document passes: one still new takes its plate in the field itself and has no
  // stored row to rename.
  if (!db.Os.Ativo() || db.Os.Vazio() || db.Os.Novo()) return;
  // Both are taken before anything is written: the old plate and the customer are what the write
  // is given to work from.
  const QString cliente = db.Os.Texto(QStringLiteral("cliente")), antiga = db.Os.Texto(QStringLiteral("placa")).trimmed();
  try {
    TOficinaDados dados(hub().VarnelRede);
    const auto dono = dados.DonoDaPlaca(nova);
    // A plate without an owner passes this test, and so does one that already belongs to the
    // document's customer.
    if (dono && *dono != cliente) {
      avisar(usuario() + QStringLiteral(", o cliente da Ordem de Serviço [") + cliente +
                 QStringLiteral("] está diferente do cadastro de [") + LegendaPlaca() + QStringLiteral("] que é [") +
                 *dono + QStringLiteral("] !!!"),
             QStringLiteral("Atenção !!!"), QStringLiteral("OK"), EdNovaPlaca);
      return;
    }
    // An unknown plate is fine when the document already has one, because its vehicle is renamed
    // to it. With no old plate there is no vehicle to rename, so the new one must already be
    // registered.
    if (!dono && DbPlaca->text().trimmed().isEmpty()) {
      avisar(usuario() + QStringLiteral(", não existe [") + LegendaPlaca() + QStringLiteral("] com esse número na tabela de ") +
                 TipoOficina + QStringLiteral(" !!!"),
             QStringLiteral("Atenção !!!"), QStringLiteral("OK"), EdNovaPlaca);
      return;
    }
    // The vehicle and the document renamed in one write; the statements
    // refuse a plate another customer has taken meanwhile.
    TEscritaOficina::TrocaPlaca r = TEscritaOficina::TrocaPlaca::Feita;
    // The block may run more than once, so each run builds its own write and sets the result
    // afresh. Only a completed change is confirmed; any other result leaves the block unconfirmed
    // and is told to the clerk afterwards.
    RepetirEscrita([&] {
      EscritaRede escrita;
      TRotinasMovimento rotinas(escrita, QDate::currentDate(), hub().NumeroCaixa.Text);
      r = TEscritaOficina(rotinas).TrocarPlacaDoDocumento(db.Os.Recno(), antiga, nova, cliente);
      if (r == TEscritaOficina::TrocaPlaca::Feita) escrita.Confirmar();
    });
    if (r == TEscritaOficina::TrocaPlaca::OutroCliente) {
      avisar(usuario() + QStringLiteral(", o cliente da Ordem de Serviço [") + cliente +
                 QStringLiteral("] está diferente do cadastro de [") + LegendaPlaca() + QStringLiteral("] !!!"),
             QStringLiteral("Atenção !!!"), QStringLiteral("OK"), EdNovaPlaca);
      return;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(usuario() + QStringLiteral(", não foi possível alterar [") + LegendaPlaca() +
                        QStringLiteral("], nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  DbPlaca->setText(nova);
  PnAlterarPlaca->hide();
  // The change was written past the editable record, so it has to be read again before the screen
  // state is worked out from it.
  db.Os.Atualizar();
  HabilitaDesabilita();
  DbPlaca->setFocus();
}

void TOficinaServico::SaidaAlterarPlacaClick() { PnAlterarPlaca->hide(); }

// ---------------------------------------------------------------------------
// Customer

void TOficinaServico::VerClienteClick() {
  if (!ImCliente->isEnabled()) return;
  TOficinaDb& db = *m_db;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // This hub value is shared beyond this screen. It is changed just for the customer window and
  // set to "Supervisor" right after the call; a return placed between the two would leave it
  // changed, and the wait cursor on.
  hub().CampoSenhaLiberacao.Text = QStringLiteral("LiberaPendenciaFinanceira");
  // Emptied first, so that leaving the window without a choice cannot be mistaken for the customer
  // chosen last time.
  hub().VidaCliente.Text.clear();
  const bool semCliente = db.Os.Texto(QStringLiteral("cliente")).trimmed().isEmpty();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                            {QString(), semCliente ? db.Os.Texto(QStringLiteral("empresa")) : QString(), VendaContaCliente,
                             QString(), QString(), QStringLiteral("NAO"), QString()});
  hub().CampoSenhaLiberacao.Text = QStringLiteral("Supervisor");
  QApplication::restoreOverrideCursor();
  const QString escolhido = hub().VidaCliente.Text.trimmed();
  // A new row is accepted even when the data set reports itself empty, so a customer can be chosen
  // before the first save.
  if (escolhido.isEmpty() || !db.Os.Ativo() || (db.Os.Vazio() && !db.Os.Novo())) return;
  // A customer other than the vehicle's is only questioned here, while Enter in the plate field
  // refuses it. Answering no leaves the document's customer as it was.
  if (!DbPlaca->text().trimmed().isEmpty() && db.Veiculos.Ativo() && !db.Veiculos.Vazio() &&
      db.Veiculos.Texto(QStringLiteral("cliente")).trimmed() != escolhido) {
    if (!perguntar(usuario() + QStringLiteral(", o cliente relacionado a ") +
                       RegrasTelaOs::PlacaNomeada(LegendaPlaca(), DbPlaca->text().trimmed()) +
                       QStringLiteral(" está diferente do cliente da [O.S.] está correto ?"),
                   QStringLiteral("Atenção..."))) {
      DbNomeCliente->setFocus();
      return;
    }
  }
  // Edit mode is entered after the questions, so backing out leaves the record untouched. A
  // refused edit drops the choice.
  if (!db.Os.Editando() && !db.Os.Editar()) return;
  db.Os.DefinirValor(QStringLiteral("cliente"), escolhido);
  MostrarCabecalho();
  // Chosen from the customer field, the keys go on to the field after it,
  // as Enter there would take them: the customer is in and the clerk types
  // on.
  if (focusWidget() == DbNomeCliente) focusNextChild();
}

void TOficinaServico::DbNomeClienteClick() {
  if (!hub().TemDireito(QStringLiteral("AeiVerCliente"), true)) return;
  // With no document open the customer register is called with a blank customer and company.
  const bool aberto = m_db->Os.Ativo() && !m_db->Os.Vazio();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TCadastroCliente.EditarCliente"),
                            {aberto ? m_db->Os.Texto(QStringLiteral("cliente")) : QString(),
                             aberto ? m_db->Os.Texto(QStringLiteral("empresa")) : QString()});
}

// ---------------------------------------------------------------------------
// Header fields

void TOficinaServico::campoDigitado(QLineEdit* campo) {
  TRegistroEditavel& os = m_db->Os;
  // CamposOs maps column to field, so this is a search by value; it gives an empty name for a
  // field that belongs to no column, and such a field is ignored.
  const QString coluna = CamposOs.key(campo);
  // Cleared before the tests, so the same typing is not applied again by GravarCabecalhoDigitado,
  // which looks for fields still marked as modified.
  campo->setModified(false);
  if (coluna.isEmpty() || !os.Ativo() || (os.Vazio() && !os.Novo())) return;
  const QString antes = os.Texto(coluna);
  // Merely passing through a field does not put the record in edit mode.
  if (campo->text() == antes) return;
  if (!os.Editando() && !os.Editar()) {
    // When the edit is refused, showing the record again replaces the typed text with the stored
    // value.
    MostrarCabecalho();
    return;
  }
  os.DefinirTexto(coluna, campo->text());
  MostrarCabecalho();
}

// Entering a header field may open its pick list, makes the header the target of cancel and
// delete, and fills an empty forecast. Only the company, situation, seller and nature fields name
// a table, and so only they get a list.
void TOficinaServico::EdNumeroEnter(QWidget* w) {
  TOficinaDb& db = *m_db;
  // No list opens without a number on screen, nor for the field the focus has just come back to
  // from its own list, which would otherwise open again at once.
  if (!NumeroMostrado().isEmpty() && Vizinhos().PesquisaCombo && w != m_listaVoltou) {
    ArgumentosPesquisaCombo a;
    a.ControleDestino = w;
    a.SoDaLista = true;
    QWidget* proximo = nullptr;
    if (w == CbEmpresa) {
      a.Tabela = QStringLiteral("empresav");
      a.Banco = QStringLiteral("tmp");
      a.Coluna = QStringLiteral("descricao");
      proximo = DbData;
    } else if (w == DbSituacao) {
      a.Tabela = QStringLiteral("tiposer");
      a.Banco = QStringLiteral("varnelrede");
      a.Coluna = QStringLiteral("descricao");
      proximo = DbNomeCliente;
    } else if (w == DbNomeVendedor) {
      a.Tabela = QStringLiteral("vendedor");
      a.Banco = QStringLiteral("varnelrede");
      a.Coluna = QStringLiteral("nome");
      // Lists sellers whose Demissao is null or earlier than 1867-10-01; any later date in that
      // column leaves the seller out.
      a.Condicao = QStringLiteral(" where (Demissao<'1867-10-01' or Demissao is null)");
      // A hidden field cannot take the focus, so no next field is named in that case.
      proximo = DbPercentual->isVisible() ? static_cast<QWidget*>(DbPercentual) : nullptr;
    } else if (w == DbNatureza) {
      a.Tabela = QStringLiteral("natureza");
      a.Banco = QStringLiteral("varnelrede");
      a.Coluna = QStringLiteral("codigo");
      proximo = DbNomeCliente;
    }
    if (!a.Tabela.isEmpty() && db.Os.Ativo()) {
      // The list is placed under the field's lower left corner, in the coordinates of the screen's
      // own position. With the screen at x 100 and the field at 40 inside it, the left edge is
      // 146; a field 22 high gives a list 176 high.
      const QPoint p = w->mapTo(this, QPoint(0, w->height()));
      a.Esquerda = x() + p.x() + 6;
      a.Topo = y() + p.y();
      a.Largura = w->width();
      a.Altura = 8 * w->height();
      a.TamanhoFonte = w->font().pointSize();
      a.ProximoControle = proximo;
      m_listaDe = w;
      Vizinhos().PesquisaCombo(a);
    }
  }
  // The exemption lasts for one entry: the next time the field is entered, its list opens again.
  m_listaVoltou = nullptr;
  if (w == DbSituacao && !DbPlaca->isVisible()) HabilitaDesabilita();
  // CancelarClick and BtExcluirClick read this to decide between the header and the item lines.
  TabelaAtual = Tabela::Os;
  // The order of the tests matters: edit mode is requested last, so entering a field that is
  // hidden or already filled does not start an edit.
  if (w == DbPrevisao && db.Os.Ativo() && db.Os.Texto(QStringLiteral("previsaoservico")).isEmpty() &&
      DbPrevisao->isVisible() && (db.Os.Editando() || db.Os.Editar())) {
    db.Os.DefinirValor(QStringLiteral("previsaoservico"),
                       RegrasOs::PrevisaoPadrao(QDateTime::currentDateTime(), db.TempoPrevisaoConclusao));
    MostrarCabecalho();
  }
}

void TOficinaServico::DbPrevisaoDblClick() {
  TRegistroEditavel& os = m_db->Os;
  // A forecast already there is kept; the double click only fills an empty one.
  if (!os.Ativo() || !os.Texto(QStringLiteral("previsaoservico")).isEmpty()) return;
  if (!os.Editando() && !os.Editar()) return;
  os.DefinirValor(QStringLiteral("previsaoservico"),
                  RegrasOs::PrevisaoPadrao(QDateTime::currentDateTime(), m_db->TempoPrevisaoConclusao));
  MostrarCabecalho();
}

void TOficinaServico::DbConclusaoDblClick() {
  TRegistroEditavel& os = m_db->Os;
  // The conclusion is stamped once: a later double click does not move its time.
  if (!os.Ativo() || !os.Texto(QStringLiteral("conclusaoservico")).isEmpty()) return;
  // The conclusion is stamped without the edit right.
  const auto guarda = std::exchange(os.AntesEditar, nullptr);
  const bool ok = os.Editando() || os.Editar();
  // Put back before the result is looked at, so the early return does not leave later edits
  // without their check.
  os.AntesEditar = guarda;
  if (!ok) return;
  os.DefinirValor(QStringLiteral("conclusaoservico"), QDateTime::currentDateTime());
  MostrarCabecalho();
}

// ---------------------------------------------------------------------------
// Save, cancel, delete

bool TOficinaServico::GravarCabecalhoDigitado() {
  TOficinaDb& db = *m_db;
  // With no edit under way there is nothing to save, and true lets the caller carry on.
  if (!db.Os.Ativo() || !db.Os.Editando()) return true;
  // Qt marks a field as modified when the user types and clears the mark on setText, so values
  // merely shown by the screen are not taken for typing.
  for (QLineEdit* e : CamposOs)
    if (e->isModified()) campoDigitado(e);
  return db.GravarCabecalho();
}

// The header goes first, then the line being typed, then the vehicle. A refusal of the header or
// of the line stops everything after it and leaves the typing on screen.
void TOficinaServico::GravarClick() {
  TOficinaDb& db = *m_db;
  if (!GravarCabecalhoDigitado()) return;
  if (db.OsDetalhe.Ativo() && db.OsDetalhe.Editando() && !db.GravarLinha()) return;
  // An error here is shown but does not undo the header and line saved before it, and the screen
  // is still refreshed.
  if (db.Veiculos.Ativo() && db.Veiculos.Editando()) {
    try {
      db.Veiculos.Gravar();
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    }
  }
  MostrarCabecalho();
  MostrarItens();
}

void TOficinaServico::CancelarClick(bool doBotao) {
  TOficinaDb& db = *m_db;
  const QString nada = usuario() + QStringLiteral(", não existe alterações pendentes para serem canceladas !!!");
  // Only the part the clerk is working in is cancelled: giving up a line leaves a header edit
  // pending.
  if (TabelaAtual == Tabela::OsDetalhe) {
    if (db.OsDetalhe.Editando()) {
      db.OsDetalhe.Cancelar();
      MostrarItens();
      DbgVenda->setFocus();
    } else if (doBotao) {
      avisar(nada, QStringLiteral("Atenção..."), QStringLiteral("OK"), DbgVenda);
    }
    return;
  }
  if (db.Os.Editando()) {
    // Read before the cancel, which ends the insert and with it the state being asked for.
    const bool novo = db.Os.Novo();
    db.Os.Cancelar();
    // A new document's number was only a forecast, so it is cleared, the field is unlocked and the
    // lines are closed. A saved document stays open with its stored values.
    if (novo) {
      EdNumero->clear();
      EdNumero->setReadOnly(false);
      EdNumero->setPalette(QPalette());
      db.OsDetalhe.Fechar();
    }
    HabilitaDesabilita();
    EdNumero->setFocus();
  } else if (doBotao) {
    avisar(nada, QStringLiteral("Atenção..."), QStringLiteral("OK"), EdNumero);
  }
}

void TOficinaServico::BtExcluirClick() {
  TOficinaDb& db = *m_db;
  const bool paf = hub().VersaoEspecial.Text == QLatin1String("PAF");
  const QString tipo = db.Os.Texto(QStringLiteral("tipo"));
  const QString recusaPaf =
      usuario() + QStringLiteral(", não é permitido excluir totalmente a DAV-OS nem Orçamento pela homologação do PAF !!!");
  if (TabelaAtual == Tabela::Os) {
    // Kind "0" goes with the service-order right and kind "3" with the quote right; any other kind
    // has neither.
    const bool comDireito = (tipo == QLatin1String("0") && OficinaOrdemServicoExcluir) ||
                            (tipo == QLatin1String("3") && OficinaOrcamentoExcluir);
    // This version never deletes a whole document; the tests inside only choose which message is
    // shown. Item lines are not affected by it.
    if (paf) {
      if (comDireito && (!db.Os.Ativo() || db.Os.Vazio())) {
        avisar(usuario() + QStringLiteral(", arquivo está vazio !!!"), QStringLiteral("Operação Incorreta"),
               QStringLiteral("OK"), EdNumero);
        return;
      }
      avisar(recusaPaf, kAtencao, QStringLiteral("ERRO"), EdNumero);
      return;
    }
    if (!db.Os.Ativo() || db.Os.Vazio() || db.Os.Novo()) {
      avisar(usuario() + QStringLiteral(", arquivo está vazio !!!"), QStringLiteral("Operação Incorreta"),
             QStringLiteral("OK"), EdNumero);
      return;
    }
    if (!comDireito) {
      const bool temDireito = hub().TemDireito(RegrasTelaOs::DireitoExcluir(tipo));
      // The release is requested only from a clerk without the right, and refusing it ends the
      // deletion.
      if (!temDireito && !PedirLiberacao(QStringLiteral("Autorização para Excluir"), RegrasTelaOs::DireitoLiberarExclusao(tipo),
                                         db.Os.Texto(QStringLiteral("numero")), false, CorMensagem::Amarelo, 0, QString()))
        return;
      if (!perguntar(usuario() + QStringLiteral(", deseja realmente excluir [ ") + NumeroMostrado() + QStringLiteral(" ] ? "),
                     kResponda))
        return;
    }
    // The screen is emptied only after a successful deletion; otherwise the document stays as
    // shown.
    if (db.ExcluirDocumento()) {
      EdNumero->clear();
      EdNumero->setReadOnly(false);
      EdNumero->setPalette(QPalette());
      db.Os.Fechar();
      db.OsDetalhe.Fechar();
      HabilitaDesabilita();
    }
    return;
  }
  // Item lines.
  if (!db.OsDetalhe.Ativo() || db.OsDetalhe.Vazio()) {
    avisar(usuario() + QStringLiteral(", não existem itens lançados para excluir !!!"), QStringLiteral("Operação Incorreta"),
           QStringLiteral("OK"), DbgVenda);
    return;
  }
  // For item lines everything other than kind "0" counts as a quote. The quote right is asked of
  // the hub at this moment, the order right comes from the flag the screen holds.
  const bool orcamento = tipo != QLatin1String("0");
  const bool livre = orcamento ? hub().TemDireito(QStringLiteral("oficinaorcamentoexcluiritens")) : ServicoItensExcluir;
  if (!livre && !PedirLiberacao(QStringLiteral("Autorização para Excluir Ítem"),
                                orcamento ? QStringLiteral("oficinaorcamentoexcluiritens") : QStringLiteral("servicoitensexcluir"),
                                db.Os.Texto(QStringLiteral("numero")), false, CorMensagem::Amarelo, 0, QString()))
    return;
  const int linha = DbgVenda->currentRow();
  // Grid rows count from 0 and records from 1, so row 4 is record 5. With no row selected, or
  // while a line is being typed, the record stays where it is.
  if (linha >= 0 && !db.OsDetalhe.Editando()) db.OsDetalhe.Consulta.SetRecNo(linha + 1);
  // Asked after the move, so the description shown is that of the line about to be deleted.
  if (!perguntar(usuario() + QStringLiteral(", deseja excluir o item [ ") + db.OsDetalhe.Texto(QStringLiteral("descricao")) +
                     QStringLiteral(" ] ?"),
                 kResponda))
    return;
  db.ExcluirLinha();
  MostrarCabecalho();
  MostrarItens();
}
