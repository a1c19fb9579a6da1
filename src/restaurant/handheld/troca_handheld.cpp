#include "restaurant/handheld/troca_handheld.h"

#include <QDir>
#include <QFile>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "restaurant/dados/handheld_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/modulo_restaurant.h"
#include "restaurant/telas/melvora_preconta.h"
#include "restaurant/telas/melvora_transfere_item.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/regras/cp1252.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// A field at 1-based columns of a request line (what exists of it).
QString colunas(const QString& linha, int inicio, int largura) { return linha.mid(inicio - 1, largura); }

// Why a move between two tables is refused before anything else: a table
// missing or in pre-bill, or the same table twice (empty: none).
QString recusaDasMesas(const TMesaHandheld& o, const QString& origem, const TMesaHandheld& d, const QString& destino) {
  for (const auto& [m, mesa] : {std::pair{o, origem}, std::pair{d, destino}}) {
    if (m.Situacao.isEmpty()) return QStringLiteral("Mesa ") + mesa + QStringLiteral(" Inexistente !!!");
    if (m.Situacao.startsWith(QLatin1Char('C')))
      return QStringLiteral("Mesa ") + mesa + QStringLiteral(" em Pre Conta !!!");
  }
  if (origem == destino) return QStringLiteral("Mesa origem = Mesa Destino !!!");
  return {};
}

// A table number as the devices write it: 7, 07 and 007 give "007"; not a
// number gives "000".
QString mesaDoPedido(const QString& campo) {
  bool numero = false;
  const int n = campo.trimmed().toInt(&numero);
  return RotinasNumero::ZerosEsquerda(numero ? n : 0, 3);
}

// One line of a table-total answer: the description in 60 columns (no "/",
// accents folded), the quantity in 4, the total in the variant's form.
QString linhaTotal(const QString& descricao, double qtde, double total, bool tablet) {
  QString d = RotinasTexto::TirarAcento(QString(descricao).remove(QLatin1Char('/')).trimmed()).left(60);
  QString linha = d.leftJustified(60) + RotinasNumero::TextoGeral(qtde).leftJustified(4);
  const double valor = RotinasNumero::Arredonda2(total);
  if (tablet) return linha + QString::number(valor, 'f', 2).rightJustified(9);
  return linha + RotinasNumero::TextoAgrupado(valor, 2, 18).leftJustified(10);
}

}  // namespace

TTrocaHandheld::TTrocaHandheld(TVariante variante) : m_variante(variante) {
  m_tratadores[QStringLiteral("ii")] = [this](const QString& d) { IncluirItemPocket(d); };
  m_tratadores[QStringLiteral("pc")] = [this](const QString& d) { PreContaPocket(d); };
  m_tratadores[QStringLiteral("tv")] = [this](const QString& d) { TotalMesaPocket(d); };
  m_tratadores[QStringLiteral("ei")] = [this](const QString& d) { CancelaItemPocket(d); };
  m_tratadores[QStringLiteral("tm")] = [this](const QString& d) { TrocaMesaPocket(d); };
  m_tratadores[QStringLiteral("ti")] = [this](const QString& d) { TrocaItemPocket(d); };
  m_tratadores[QStringLiteral("cc")] = [this](const QString& d) { CargaClientePocket(d); };
  m_tratadores[QStringLiteral("cf")] = [this](const QString& d) { CargaFuncionarioPocket(d); };
  m_tratadores[QStringLiteral("cp")] = [this](const QString& d) { CargaProdutoPocket(d); };
  m_tratadores[QStringLiteral("cg")] = [this](const QString& d) { CargaGrupoPocket(d); };
  m_tratadores[QStringLiteral("ck")] = [this](const QString& d) { CargaKitPocket(d); };
  m_tratadores[QStringLiteral("cd")] = [this](const QString& d) { CargaDireitoPocket(d); };
  m_tratadores[QStringLiteral("pp")] = [this](const QString& d) { ConsultaSaldoPocket(d); };
}

QStringList TTrocaHandheld::Codigos(TVariante variante) {
  static const QStringList comuns = {"ii", "cc", "cp", "cf", "pc", "tv", "ei", "tm", "pp", "ti"};
  if (variante == TVariante::Pocket) return comuns;
  return QStringList{"ck", "cg", "cd"} + comuns;
}

QString TTrocaHandheld::Pasta() const {
  return FormProceda->PastaPrograma() +
         (m_variante == TVariante::Tablet ? QStringLiteral("/adr") : QStringLiteral("/txt"));
}

QString TTrocaHandheld::arquivo(const QString& prefixo, const QString& codigo, const QString& dispositivo) const {
  return Pasta() + QLatin1Char('/') + prefixo + codigo + dispositivo + QStringLiteral(".txt");
}

void TTrocaHandheld::LerOpcoes() {
  const TFormProceda& p = *FormProceda;
  Opcoes.TransferenciaMesa = p.EhConfigLocal(QStringLiteral("melvorapockettransferenciamesa"));
  Opcoes.TransferenciaItem = p.EhConfigLocal(QStringLiteral("melvorapockettransferenciaitem"));
  Opcoes.CancelamentoItem = p.EhConfigLocal(QStringLiteral("melvorapocketcancelamentoitem"));
  // The option says the people may be left empty.
  Opcoes.PessoasObrigatorio = !FormProceda->OpcaoAtiva(QStringLiteral("qtdepessoasobrigatorio"));
}

bool TTrocaHandheld::Rodada() {
  if (!FormProceda) return true;
  try {
    LerOpcoes();
    THandheldDados dados(FormProceda->VarnelRede);
    const QStringList codigos = Codigos(m_variante);
    for (const QString& dispositivo : dados.Dispositivos()) {
      for (const QString& codigo : codigos) {
        // Looked for just before its turn: a request that came meanwhile
        // is served in this round.
        const auto tratador = m_tratadores.find(codigo);
        if (tratador == m_tratadores.end() || !QFile::exists(arquivo(QStringLiteral("p"), codigo, dispositivo)))
          continue;
        tratador->second(dispositivo);
      }
    }
    if (m_variante == TVariante::Pocket)
      for (const QString& terminal : dados.TerminaisPreConta())
        if (QFile::exists(Pasta() + QStringLiteral("/preconta") + terminal + QStringLiteral(".txt")))
          PreContaArquivoPocket(terminal);
    return true;
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  } catch (const EAbort&) {
  }
  return false;
}

QStringList TTrocaHandheld::lerLinhas(const QString& codigo, const QString& dispositivo) {
  const QString nome = arquivo(QStringLiteral("p"), codigo, dispositivo);
  QFile f(nome);
  QStringList linhas;
  if (f.open(QIODevice::ReadOnly)) {
    linhas = LinhasCp1252(f.readAll());
    f.close();
  }
  QFile::remove(nome);
  return linhas;
}

QString TTrocaHandheld::lerPedido(const QString& codigo, const QString& dispositivo) {
  const QStringList linhas = lerLinhas(codigo, dispositivo);
  return linhas.isEmpty() ? QString() : linhas.first();
}

void TTrocaHandheld::apagarResposta(const QString& codigo, const QString& dispositivo) {
  QFile::remove(arquivo(QStringLiteral("r"), codigo, dispositivo));
}

namespace {

void gravarResposta(const QString& nome, const QStringList& linhas) {
  QFile f(nome);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw ErroBanco(QStringLiteral("Não foi possível gravar a resposta ") + nome);
  f.write(ArquivoCp1252(linhas));
}

}  // namespace

void TTrocaHandheld::responder(const QString& codigo, const QString& dispositivo, const QString& texto) {
  responderLinhas(codigo, dispositivo, {texto});
}

void TTrocaHandheld::responderLinhas(const QString& codigo, const QString& dispositivo, const QStringList& linhas) {
  gravarResposta(arquivo(QStringLiteral("r"), codigo, dispositivo), linhas);
}

void TTrocaHandheld::responderEncenado(const QString& temporario, const QString& codigo, const QString& dispositivo,
                                       const QStringList& linhas) {
  gravarResposta(temporario, linhas);
  FormProceda->RenomeiaArquivo(temporario, arquivo(QStringLiteral("r"), codigo, dispositivo));
}

QStringList TTrocaHandheld::tomarPedido(const QString& codigo, const QString& dispositivo) {
  const QString emCurso = codigo + QLatin1Char('t');
  QFile::remove(arquivo(QStringLiteral("r"), emCurso, dispositivo));
  const QString pedido = arquivo(QStringLiteral("p"), emCurso, dispositivo);
  QFile::remove(pedido);
  QFile::rename(arquivo(QStringLiteral("p"), codigo, dispositivo), pedido);
  return lerLinhas(emCurso, dispositivo);
}

void TTrocaHandheld::registrar(const QString& detalhe) { FormProceda->RegistraLog(QStringLiteral("Melvora"), detalhe); }

void TTrocaHandheld::IncluirItemPocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("ii");
  apagarResposta(codigo, dispositivo);
  const QStringList linhas = lerLinhas(codigo, dispositivo);
  const QString primeira = linhas.value(0);
  const QString mesa = mesaDoPedido(colunas(primeira, 1, 3));
  const QString garcom = colunas(primeira, 4, 40).trimmed();
  THandheldDados dados(FormProceda->VarnelRede);
  const TMesaHandheld m = dados.Mesa(mesa);
  if (!m.Existe) return responder(codigo, dispositivo, QStringLiteral("Mesa [") + mesa + QStringLiteral("] nao Existe !!!"));
  const std::optional<QString> empresa = m.Empresa.isEmpty() ? std::nullopt : std::optional<QString>(m.Empresa);
  const QString produto = colunas(primeira, 50, 11);
  QString resposta;
  if (!m.GarcomPadrao.isEmpty() && m.GarcomPadrao != garcom) {
    resposta = QStringLiteral("Mesa fora do setor do Garcom!!!");
    registrar(QStringLiteral("Pocket Incluir Item, Garçom ") + garcom + QStringLiteral(" lançando para mesa [") + mesa +
              QStringLiteral("]  fora de seu setor !!!"));
  } else if (m.Situacao.startsWith(QLatin1Char('C'))) {
    resposta = QStringLiteral("Mesa ") + mesa + QStringLiteral(" pedindo conta !!!");
  } else if (!produto.trimmed().isEmpty() && !dados.ProdutoExiste(produto.trimmed(), empresa)) {
    resposta = QStringLiteral("Produto ") + produto + QStringLiteral(" inexistente !!!");
    registrar(QStringLiteral("Pocket Incluir Item ") +
              (empresa ? QStringLiteral("Empresa [") + *empresa + QStringLiteral("] ") : QString()) +
              QStringLiteral("Produto [") + produto + QStringLiteral("] não encontrado"));
  } else {
    registrar(QStringLiteral("Pocket Lançar Item Mesa ") + mesa);
    // The item lines, each with the note line that may follow it.
    std::vector<TPedidoTerminal> itens;
    const auto linhaDeItem = [](const QString& l) {
      return !colunas(l, 60, 5).trimmed().isEmpty() && !colunas(l, 1, 3).trimmed().isEmpty();
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) {
      const QString& l = linhas[i];
      if (l.trimmed().isEmpty()) break;
      TPedidoTerminal p;
      p.Garcom = colunas(l, 4, 40).trimmed();
      p.Mesa = mesa;
      p.Quantidade = colunas(l, 44, 6).trimmed();
      if (m_variante == TVariante::Tablet) p.Quantidade.replace(p.Quantidade.indexOf(QLatin1Char('.')), 1, QStringLiteral(","));
      p.Produto = colunas(l, 50, 11).trimmed();
      p.Observacao = colunas(l, 121, 100).trimmed();
      if (i + 1 < linhas.size() && !linhas[i + 1].trimmed().isEmpty() && !linhaDeItem(linhas[i + 1])) {
        // The note line after the item's own note, one blank between them.
        p.Observacao = (p.Observacao + QLatin1Char(' ') + linhas[i + 1].trimmed()).trimmed();
        ++i;
      }
      p.Empresa = m.Empresa;
      p.Maquina = FormProceda->NumeroCaixa.Text;
      itens.push_back(p);
    }
    const QString recusado = GarantirMelvoraDb().LancarPedidoHandheld(itens, colunas(primeira, 61, 60).trimmed());
    resposta = recusado.isEmpty() ? QStringLiteral("Feito !!!")
               : recusado == QLatin1String("-")
                   ? QStringLiteral("Nao Concluido !!!")
                   : QStringLiteral("Produto ") + recusado + QStringLiteral(" inexistente !!!");
  }
  responder(codigo, dispositivo, resposta);
  // The table's items not yet in the kitchen, whatever the answer.
  GarantirMelvoraDb().ImprimirProdutoTerminal(mesa, garcom, m.Empresa);
}

void TTrocaHandheld::PreContaPocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("pc");
  apagarResposta(codigo, dispositivo);
  const QString linha = lerPedido(codigo, dispositivo);
  const QString mesa = mesaDoPedido(colunas(linha, 1, 3));
  const QString garcom = colunas(linha, 4, 40);
  const int pessoas = colunas(linha, 44, 3).trimmed().toInt();
  const bool tablet = m_variante == TVariante::Tablet;
  const QString quem = tablet ? QStringLiteral("tablet") : QStringLiteral("Pocket");
  THandheldDados dados(FormProceda->VarnelRede);
  const TMesaHandheld m = dados.Mesa(mesa);
  const QString& empresa = FormProceda->EmpresaPadrao.Text;
  const bool semPessoas = Opcoes.PessoasObrigatorio && pessoas == 0;
  QString resposta;
  const auto faltaPessoas = [&] {
    registrar(quem + QStringLiteral(" falta quantidade de pessoas na Pré Conta Mesa ") + mesa);
    return QStringLiteral("Falta Quantidade de Pessoas !!!");
  };
  // The pocket devices are told of the people first, the tablets last; a
  // pocket device may ask again for a table in pre-bill.
  if (!tablet && semPessoas) resposta = faltaPessoas();
  else if (!m.Existe) resposta = QStringLiteral("Mesa [") + mesa + QStringLiteral("] nao Existe !!!");
  else if (tablet && m.Situacao.startsWith(QLatin1Char('C'))) {
    registrar(QStringLiteral("tablet já foi emitida pre conta mesa ") + mesa);
    resposta = QStringLiteral("ja foi emitida pre conta mesa [") + mesa + QStringLiteral("] !!!");
  } else if (m.NumeroVenda.isEmpty())
    resposta = QStringLiteral("Nao encontrado venda Mesa [") + mesa + QStringLiteral("] !!!");
  else if (dados.TotalItens(m.NumeroVenda, tablet || FormProceda->MultiEmpresa.Text == QLatin1String("S")
                                                ? std::optional<QString>(empresa)
                                                : std::nullopt) == 0)
    resposta = QStringLiteral("Conta [") + mesa + QStringLiteral("] Mesa sem produtos !!!");
  else if (semPessoas)
    resposta = faltaPessoas();
  if (resposta.isEmpty()) {
    registrar(quem + QStringLiteral(" Pré Conta Mesa ") + mesa);
    // The service charge, the table in pre-bill and the print; told after.
    resposta = GarantirMelvoraDb().CriarPreContaTerminal(mesa, pessoas, QString(), QString(), garcom)
                   ? QStringLiteral("Feito")
                   : QStringLiteral("Nao Concluido !!!");
  }
  responder(codigo, dispositivo, resposta);
}

void TTrocaHandheld::PreContaArquivoPocket(const QString& terminal) {
  const QString nome = Pasta() + QStringLiteral("/preconta") + terminal + QStringLiteral(".txt");
  QString linha;
  if (QFile f(nome); f.open(QIODevice::ReadOnly)) linha = LinhasCp1252(f.readAll()).value(0);
  QFile::remove(nome);
  const QString mesa = mesaDoPedido(colunas(linha, 1, 3));
  registrar(QStringLiteral("Pocket Pré Conta Mesa ") + mesa);
  // The file's printer and layout, else the workstation's.
  GarantirMelvoraDb().CriarPreContaTerminal(mesa, colunas(linha, 48, 3).trimmed().toInt(),
                                            colunas(linha, 51, 100).trimmed(), colunas(linha, 151, 50).trimmed(),
                                            colunas(linha, 4, 40));
}

void TTrocaHandheld::TotalMesaPocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("tv");
  const bool tablet = m_variante == TVariante::Tablet;
  // The request taken away from the device's name before it is read.
  const QString linha = tomarPedido(codigo, dispositivo).value(0);
  const QString mesa = tablet ? colunas(linha, 1, 3) : linha;
  const QString empresaPedido = colunas(linha, 4, 30).trimmed();
  THandheldDados dados(FormProceda->VarnelRede);
  const QString numero = dados.NumeroDaMesa(mesa, tablet ? std::optional<QString>(empresaPedido) : std::nullopt);
  registrar(QStringLiteral("Pocket Total Mesa Venda [Mesa=") + (tablet ? empresaPedido + QStringLiteral("  ") : QString()) +
            mesa + QStringLiteral("]  [Num Venda=") + numero + QStringLiteral("]"));
  QStringList linhas;
  if (numero.isEmpty()) {
    linhas << QStringLiteral(" Mesa Livre ");
  } else {
    const QString empresa = tablet ? empresaPedido : FormProceda->EmpresaPadrao.Text;
    for (const auto& item : dados.ItensDaVenda(numero, FormProceda->EmpresaPadrao.Text.isEmpty()
                                                           ? std::nullopt
                                                           : std::optional<QString>(empresa)))
      linhas << linhaTotal(item.Descricao, item.Qtde, item.Total, tablet);
  }
  // Written whole, then moved to the answer's name.
  responderEncenado(arquivo(QStringLiteral("r"), codigo + QLatin1Char('t'), dispositivo), codigo, dispositivo, linhas);
}

void TTrocaHandheld::CancelaItemPocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("ei");
  // Blocked: answered at every round, the request left for the device.
  if (!Opcoes.CancelamentoItem) return responder(codigo, dispositivo, QStringLiteral("Cancelar Item Bloqueado"));
  apagarResposta(codigo, dispositivo);
  const QString linha = lerPedido(codigo, dispositivo);
  const QString mesa = colunas(linha, 1, 3);
  const QString produto = colunas(linha, 10, 11).trimmed();
  const double qtde = RotinasNumero::TextoParaValor(colunas(linha, 4, 6).trimmed());
  registrar(QStringLiteral("Pocket Cancelar Item ") + produto + QStringLiteral(" Mesa ") + mesa);
  if (mesa.trimmed().isEmpty()) return responder(codigo, dispositivo, QString());
  responder(codigo, dispositivo, GarantirMelvoraDb().CancelarItemHandheld(mesa, produto, qtde).Resposta);
}

void TTrocaHandheld::TrocaMesaPocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("tm");
  apagarResposta(codigo, dispositivo);
  const QString linha = lerPedido(codigo, dispositivo);
  if (!Opcoes.TransferenciaMesa) return responder(codigo, dispositivo, QStringLiteral("Trocar Mesa Bloqueado !!!"));
  const QString origem = colunas(linha, 1, 3), destino = colunas(linha, 4, 3);
  registrar(QStringLiteral("Pocket Troca Mesa Origem=") + origem + QStringLiteral(" Destino=") + destino);
  THandheldDados dados(FormProceda->VarnelRede);
  const TMesaHandheld o = dados.Mesa(origem), d = dados.Mesa(destino);
  QString resposta = recusaDasMesas(o, origem, d, destino);
  if (resposta.isEmpty() && o.NumeroVenda.isEmpty()) resposta = QStringLiteral("Mesa ") + origem + QStringLiteral(" Livre !!!");
  if (resposta.isEmpty() && dados.TotalDaVenda(o.NumeroVenda).value_or(0) == 0)
    resposta = QStringLiteral("Mesa ") + origem + QStringLiteral(" sem Itens !!!");
  if (resposta.isEmpty() && !FormProceda->EhConfigLocal(QStringLiteral("transferirmesaocupada")) &&
      !d.NumeroVenda.isEmpty())
    resposta = QStringLiteral("Mesa ") + destino + QStringLiteral(" ocupada. configurado para nao transferir !!!");
  if (!resposta.isEmpty()) return responder(codigo, dispositivo, resposta);
  // Every check passed: the origin's pre-bill, then the move in one write.
  const bool impressa = TMelvoraPreconta::PreContaDaTroca(origem, o.NumeroVenda, destino);
  using R = TTransferenciaMesa::TResultado;
  switch (GarantirMelvoraDb().TransferirMesa(origem, destino, FormProceda->EmpresaPadrao.Text, impressa).Resultado) {
    case R::Feita:
      resposta = QStringLiteral("Efetivado !!!");
      break;
    case R::OrigemEmPreConta:
      resposta = QStringLiteral("Mesa ") + origem + QStringLiteral(" em Pre Conta !!!");
      break;
    case R::DestinoEmPreConta:
      resposta = QStringLiteral("Mesa ") + destino + QStringLiteral(" em Pre Conta !!!");
      break;
    case R::OrigemLivre:
    case R::OrigemSemVenda:
      resposta = QStringLiteral("Mesa ") + origem + QStringLiteral(" Livre !!!");
      break;
    case R::OrigemInexistente:
      resposta = QStringLiteral("Mesa ") + origem + QStringLiteral(" Inexistente !!!");
      break;
    case R::DestinoInexistente:
      resposta = QStringLiteral("Mesa ") + destino + QStringLiteral(" Inexistente !!!");
      break;
    case R::MesmaMesa:
      resposta = QStringLiteral("Mesa origem = Mesa Destino !!!");
      break;
    case R::Falhou:
      resposta = QStringLiteral("Nao Concluido !!!");
      break;
  }
  responder(codigo, dispositivo, resposta);
}

void TTrocaHandheld::TrocaItemPocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("ti");
  if (!Opcoes.TransferenciaItem) return responder(codigo, dispositivo, QStringLiteral("Trocar Item Bloqueado !!!"));
  apagarResposta(codigo, dispositivo);
  const QString linha = lerPedido(codigo, dispositivo);
  const QString origem = colunas(linha, 1, 3), destino = colunas(linha, 4, 3);
  const QString qtdeTexto = colunas(linha, 7, 4).trimmed();
  const QString produto = colunas(linha, 11, 11).trimmed();
  const QString garcom = colunas(linha, 22, 40).trimmed();
  registrar(QStringLiteral("Pocket Troca Item Código ") + produto + QStringLiteral(" Mesa Origem=") + origem +
            QStringLiteral(" Destino=") + destino);
  THandheldDados dados(FormProceda->VarnelRede);
  const TMesaHandheld o = dados.Mesa(origem), d = dados.Mesa(destino);
  QString resposta = recusaDasMesas(o, origem, d, destino);
  if (resposta.isEmpty() && o.NumeroVenda.isEmpty()) resposta = QStringLiteral("Mesa Origem Livre !!!");
  const double qtde = RotinasNumero::TextoParaValor(qtdeTexto);
  std::optional<TItemHandheld> item;
  if (resposta.isEmpty()) {
    item = dados.PrimeiroItem(o.NumeroVenda, produto);
    if (!item)
      resposta = QStringLiteral("Produto [") + produto + QStringLiteral("] Inexistente na Mesa [") + origem +
                 QStringLiteral("] !!!");
    else if (qtde > item->Qtde + 1e-9)
      resposta = QStringLiteral("Quantidade maior que quantidade da Mesa [") + origem + QStringLiteral("] !!!");
  }
  if (!resposta.isEmpty()) return responder(codigo, dispositivo, resposta);
  // The hall's item transfer, unseen: the part asked moves, the rest stays.
  const QString empresa = FormProceda->EmpresaPadrao.Text;
  resposta = QStringLiteral("Efetivado !!!");
  (new TMelvoraTransfereItem)
      ->Executar(origem, destino, produto, item->Descricao, qtdeTexto, QStringLiteral("tablet"),
                 dados.ClienteDaVenda(o.NumeroVenda,
                                      m_variante == TVariante::Tablet ? std::optional<QString>(empresa) : std::nullopt),
                 garcom, QString::number(item->Recno), o.NumeroVenda, empresa, resposta);
  responder(codigo, dispositivo, resposta);
}
