// The lists a handheld loads before and while it takes orders, each answer a
// file of fixed-width lines: a field is the text as stored padded to its
// width (a longer one pushes the rest to the right); folded fields lose
// accents, apostrophes and leading blanks after padding, so they may come
// out shorter. Tablets also get the pictures of groups, kits and products.
#include <QDir>
#include <QFile>
#include <QImage>

#include "platform/arquivos.h"
#include "platform/banco.h"
#include "restaurant/dados/handheld_dados.h"
#include "restaurant/handheld/troca_handheld.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

QString dobrado(const QString& texto, int largura) { return RotinasTexto::TirarAcento(texto.leftJustified(largura)); }

// A price a tablet reads: six significant digits, two decimals, a decimal
// point, no thousands separator, right-aligned in six columns.
QString precoComPonto(double valor) {
  QString t = RotinasNumero::TextoAgrupado(valor, 2, 6);
  t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  return t.rightJustified(6);
}

std::optional<QString> empresaDoPedido(const QString& linha) {
  const QString e = linha.trimmed();
  return e.isEmpty() ? std::nullopt : std::optional<QString>(e);
}

// The picture of a row written where the tablets fetch it, as PNG; one that
// cannot be decoded leaves no picture of that name (an older one removed).
void exportarImagem(const QString& pasta, const QString& nome, const QByteArray& imagem) {
  QDir().mkpath(pasta);
  const QString png = pasta + QLatin1Char('/') + nome + QStringLiteral(".png");
  QImage figura;
  if (figura.loadFromData(imagem) && GravarImagem(png, figura, "PNG")) return;
  QFile::remove(png);
}

QString pastaImagens(const QString& sub) { return FormProceda->PastaPrograma() + QStringLiteral("/png/") + sub; }

}  // namespace

bool TTrocaHandheld::lerCarga(bool avisar, const std::function<void()>& ler) {
  try {
    ler();
    return true;
  } catch (const ErroBanco& e) {
    if (avisar) MostrarMensagem(e.Mensagem, QStringLiteral("Arquivo Incorreto !!!"), QStringLiteral("ERRO"));
    else registrar(QStringLiteral("Carga não lida: ") + e.Mensagem);
  }
  return false;
}

void TTrocaHandheld::CargaClientePocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("cc");
  registrar(QStringLiteral("Pocket Carga Cliente"));
  QFile::remove(arquivo(QStringLiteral("p"), codigo, dispositivo));
  QStringList linhas;
  if (!lerCarga(false, [&] {
        for (const QString& nome : THandheldDados(FormProceda->VarnelRede).NomesClientes())
          if (nome.size() > 3) linhas << dobrado(nome, 60);
      }))
    return;
  responderEncenado(arquivo(QStringLiteral("tmpp"), codigo, dispositivo), codigo, dispositivo, linhas);
}

void TTrocaHandheld::cargaNoLugar(const QString& codigo, const QString& dispositivo, const QString& evento,
                                  bool avisar, const std::function<void(const QString&, QStringList&)>& montar) {
  registrar(evento);
  const QString pedido = lerPedido(codigo, dispositivo);
  QStringList linhas;
  if (lerCarga(avisar, [&] { montar(pedido, linhas); })) responderLinhas(codigo, dispositivo, linhas);
}

void TTrocaHandheld::CargaFuncionarioPocket(const QString& dispositivo) {
  cargaNoLugar(QStringLiteral("cf"), dispositivo, QStringLiteral("Pocket Carga Funcionário"), false,
               [](const QString& pedido, QStringList& linhas) {
                 for (const auto& g : THandheldDados(FormProceda->VarnelRede).GarconsCarga(empresaDoPedido(pedido)))
                   if (!g.Nome.isEmpty()) linhas << dobrado(g.Nome, 40) + dobrado(g.Senha, 10);
               });
}

void TTrocaHandheld::CargaProdutoPocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("cp");
  const bool tablet = m_variante == TVariante::Tablet;
  registrar(QStringLiteral("Pocket Carga Produto"));
  const QString temporario = arquivo(QStringLiteral("tmpp"), codigo, dispositivo);
  QFile::remove(temporario);
  const auto empresa = empresaDoPedido(lerPedido(codigo, dispositivo));
  const bool alfanumerico = FormProceda->EhConfigLocal(QStringLiteral("melvoratabletcodigoalfanumerico"));
  const QString pasta = pastaImagens(QStringLiteral("estoque"));
  QStringList linhas;
  if (!lerCarga(tablet, [&] {
        THandheldDados(FormProceda->VarnelRede).ProdutosCarga(tablet, empresa, [&](const auto& p) {
          const QString descricao = FiltrarCaracteres(p.Descricao);
          if (descricao.isEmpty()) return;
          // Devices without letters on their keys order by a number: the
          // product's code when it is one, else its supplier's.
          QString codigoLinha;
          if (alfanumerico) codigoLinha = p.Codigo;
          else if (RotinasNumero::TextoParaInteiro(p.Codigo) > 0) codigoLinha = p.Codigo;
          else if (RotinasNumero::TextoParaInteiro(p.CodigoFornecedor) > 0) codigoLinha = p.CodigoFornecedor;
          if (!codigoLinha.isEmpty()) {
            QString linha = codigoLinha.leftJustified(11) + dobrado(descricao.left(80), 80) +
                            p.Unidade.left(3).leftJustified(3) + QStringLiteral("0     ");
            if (tablet)
              linha += precoComPonto(p.Preco) +
                       (p.CodImg.isEmpty() ? QStringLiteral("XXX") : RotinasTexto::TirarAcento(p.CodImg));
            else
              linha += RotinasNumero::TextoAgrupado(p.Preco, 2, 6).leftJustified(6);
            linhas << linha;
          }
          if (tablet && !p.CodImg.isEmpty() && !p.Imagem.isEmpty())
            exportarImagem(pasta, QStringLiteral("prd") + p.CodImg, p.Imagem);
        });
      }))
    return;
  responderEncenado(temporario, codigo, dispositivo, linhas);
}

// The company the group and kit requests name does not choose the rows.
void TTrocaHandheld::CargaGrupoPocket(const QString& dispositivo) {
  cargaNoLugar(QStringLiteral("cg"), dispositivo, QStringLiteral("Pocket Carga Grupo"), true,
               [](const QString&, QStringList& linhas) {
                 const QString pasta = pastaImagens(QStringLiteral("grupo"));
                 for (const auto& g : THandheldDados(FormProceda->VarnelRede).GruposCarga()) {
                   linhas << dobrado(g.Descricao, 30) + dobrado(g.CodImg, 3);
                   if (!g.Imagem.isEmpty()) exportarImagem(pasta, QStringLiteral("grp") + g.CodImg, g.Imagem);
                 }
               });
}

void TTrocaHandheld::CargaKitPocket(const QString& dispositivo) {
  cargaNoLugar(QStringLiteral("ck"), dispositivo, QStringLiteral("Pocket Carga Kit"), true,
               [](const QString&, QStringList& linhas) {
                 const QString pasta = pastaImagens(QStringLiteral("kit"));
                 for (const auto& k : THandheldDados(FormProceda->VarnelRede).KitsCarga()) {
                   linhas << k.KitCodigo.leftJustified(10) + dobrado(k.Descricao, 30) +
                                 k.CodigoProduto.leftJustified(60) +
                                 (k.CodImg.isEmpty() ? QStringLiteral("XXX") : k.CodImg.leftJustified(3)) +
                                 k.Qtde.leftJustified(5) + precoComPonto(k.Valor);
                   if (!k.CodImg.isEmpty() && !k.Imagem.isEmpty())
                     exportarImagem(pasta, QStringLiteral("kit") + k.CodImg, k.Imagem);
                 }
               });
}

void TTrocaHandheld::CargaDireitoPocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("cd");
  registrar(QStringLiteral("Tablet Carga Direito"));
  QFile::remove(arquivo(QStringLiteral("p"), codigo, dispositivo));
  const auto sn = [](const char* opcao) {
    return FormProceda->EhConfigLocal(QLatin1String(opcao)) ? QLatin1Char('S') : QLatin1Char('N');
  };
  responderEncenado(arquivo(QStringLiteral("tmpp"), codigo, dispositivo), codigo, dispositivo,
                    {QString(sn("melvoratabletalterarcliente")) + sn("melvoratabletalterargarcom")});
}

void TTrocaHandheld::ConsultaSaldoPocket(const QString& dispositivo) {
  const QString codigo = QStringLiteral("pp");
  const QStringList pedido = tomarPedido(codigo, dispositivo);
  const auto empresa = empresaDoPedido(pedido.value(0));
  const QString produto = pedido.value(1).trimmed();
  registrar(QStringLiteral("Pocket Consulta Saldo ") + produto);
  std::optional<THandheldDados::TSaldoCarga> s;
  if (!lerCarga(false, [&] { s = THandheldDados(FormProceda->VarnelRede).SaldoProduto(produto, empresa); })) return;
  // An unknown code answers blanks with a price of nothing.
  const THandheldDados::TSaldoCarga v = s.value_or(THandheldDados::TSaldoCarga{});
  const QString linha =
      v.Codigo.leftJustified(11) +
      RotinasTexto::TirarAcento(QString(v.Descricao).remove(QLatin1Char('/')).trimmed()).leftJustified(80) +
      v.Unidade.leftJustified(3) + (s ? RotinasNumero::TextoGeral(v.Saldo) : QString()).leftJustified(6) +
      RotinasNumero::TextoAgrupado(v.Preco, 2, 10).leftJustified(10);
  responderEncenado(arquivo(QStringLiteral("r"), codigo + QLatin1Char('t'), dispositivo), codigo, dispositivo, {linha});
}
