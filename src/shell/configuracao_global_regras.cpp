#include "shell/configuracao_global_regras.h"

#include <algorithm>

#include "shared/rotinas_texto.h"

const QStringList& NosConfiguracao() {
  static const QStringList nos = [] {
    QStringList l;
    for (const char* n :
         {"Geral Rede", "Micro Local", "Angola", "Backup Programado", "Balança", "Botões de Atalho",
          "Central Telefônica", "Cadastro de Estoque", "Cartão Fidelidade", "Cliente", "Cobrança",
          "Configuração de Formulário", "Clínica", "Email", "Solvetra", "Financeiro", "Frente de Caixa", "Melvora",
          "Grade", "Importar TXT", "Impressão Extra", "Impressora Fiscal", "Impressoras", "Internet e FTP", "Tessara",
          "Leitor Serial", "Logomarca", "Movimentação de Estoque", "Nota Fiscal", "Nota Fiscal Eletrônica",
          "Nota Fiscal Eletrônica de Serviço", "Nota Simples", "Numeração do Contador", "Oficina", "Orçamento",
          "Ordem de Serviço", "Lume Negro", "Pagamento", "País", "Pedido de Cliente", "Tablet", "Ponto Eletrônico",
          "Pré Pedido", "Produção", "Projetos", "Kelvar", "Replicação", "Relatórios", "Revenda",
          "Sped, Sintegra e DMS", "Sped Fiscal dados contador", "TEF", "Tele Marketing", "Timbrado",
          "Tipos de Contrato", "Variavéis Globais", "Vendas", "Cinelor"})
      l << QString::fromUtf8(n);
    return l;
  }();
  return nos;
}

int PaginaPelaLetra(const QStringList& nos, int atual, QString& palavra, const QString& letra, bool continua) {
  if (letra.isEmpty()) return -1;
  const auto dobrada = [](const QString& t) { return RotinasTexto::TirarAcento(t).toUpper(); };
  const auto comeca = [&](const QString& no, const QString& procura) { return dobrada(no).startsWith(procura); };
  const QString junta = palavra + letra;
  const bool mesmaLetra = junta.count(junta.front()) == junta.size();
  const QString juntaDobrada = dobrada(junta);
  const bool algumaComeca =
      std::any_of(nos.begin(), nos.end(), [&](const QString& no) { return comeca(no, juntaDobrada); });
  palavra = continua && (mesmaLetra || algumaComeca) ? junta : letra;
  const bool umaLetra = palavra.count(palavra.front()) == palavra.size();
  const QString procura = dobrada(umaLetra ? palavra.left(1) : palavra);
  const int n = int(nos.size());
  const int inicio = std::clamp(atual, 0, std::max(0, n - 1));
  for (int passo = umaLetra ? 1 : 0; passo <= n; ++passo) {
    const int i = (inicio + passo) % std::max(1, n);
    if (i < n && comeca(nos[i], procura)) return i;
  }
  return -1;
}

QString PaginaDoNo(const QString& no) {
  QString t = RotinasTexto::TirarAcento(no);
  t.remove(QLatin1Char(' ')).remove(QLatin1Char(','));
  t = t.trimmed();
  if (t.compare(QLatin1String("lumenegro"), Qt::CaseInsensitive) == 0) return QStringLiteral("PgFrentedeCaixa");
  return QStringLiteral("Pg") + t;
}

QString LegendaDaPagina(const QString& no) {
  static const char* const legendas[][2] = {{"Geral Rede", "Geral da Rede"},
                                            {"Configuração de Formulário", "Fatura + Boleto + Cheque"},
                                            {"Frente de Caixa", "Frente de Caixa + Lume Negro"},
                                            {"Lume Negro", "Frente de Caixa + Lume Negro"},
                                            {"Importar TXT", "Importação de Arquivo TXT"},
                                            {"Nota Simples", "Nota Simples + Bobinas"},
                                            {"Oficina", "Serviços [ Oficina ]"}};
  for (const auto& [noDaArvore, legenda] : legendas)
    if (no == QString::fromUtf8(noDaArvore)) return QString::fromUtf8(legenda);
  return no;
}

QString MesaPadraoGravada(const QString& digitado) {
  const QString t = digitado.trimmed();
  if (t.isEmpty()) return QString();
  bool ok = false;
  const int n = t.toInt(&ok);
  if (!ok || n == 0) return QString();
  return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

QString ErroDuracaoInatividade(const QString& digitado) {
  bool ok = false;
  const int n = digitado.trimmed().isEmpty() ? 0 : digitado.trimmed().toInt(&ok);
  if (digitado.trimmed().isEmpty()) ok = true;
  if (ok && (n == 0 || n >= 60)) return QString();
  return QStringLiteral(", O Valor mínimo é 60 segundos !!!");
}

QString ErroMetodoAproximacao(const QString& digitado) {
  if (digitado == QLatin1String("T") || digitado == QLatin1String("A")) return QString();
  return QStringLiteral(", só pode set (T ou A) !!!!");
}

QString ErroTipoPrecoAplicar(const QString& digitado) {
  for (QChar c : digitado)
    if (!QStringLiteral("12345").contains(c))
      return QStringLiteral(", só pode ser preenchido com os número 1 ou 2 ou 3 ou 4 ou 5 !!!");
  return QString();
}

QString BackupProgramadoGravado(const QString& digitado) {
  const QString t = digitado.trimmed();
  return t.left(2).toInt() != 0 ? t : QString();
}

QString TaxaDigitada(const QString& digitado) {
  QString t = digitado;
  return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString LinhaParametrosBalanca(int porta) {
  return QStringLiteral("05") + QString::number(porta) + QStringLiteral("096000000.000.000.0000000");
}

QString MoedaDoPais(const QString& pais) {
  if (pais == QLatin1String("ANGOLA")) return QStringLiteral("Kz");
  if (pais == QStringLiteral("JAPÃO")) return QString(QChar(0xA5));
  return QStringLiteral("R$");
}

QString NomePrecoNoPais(const QString& nome, const QString& moedaAntiga, const QString& moedaNova,
                        const QString& sufixo) {
  if (moedaAntiga.isEmpty() || !nome.contains(moedaAntiga)) return nome;
  return moedaNova + sufixo;
}

QString HistoricoDosBotoes(bool principal, bool secundario, const QString& atual) {
  if (principal) return QStringLiteral("PRINCIPAL");
  if (secundario) return QStringLiteral("SECUNDARIO");
  return atual;
}

QString ErroCodigoServico(const QString& codigo, bool achado, const QString& codigoServico, const QString& tipo,
                          double iss) {
  if (!achado) return QStringLiteral(", [") + codigo + QStringLiteral("] código de serviço não encontrado !!!");
  if (codigoServico.trimmed().isEmpty())
    return QStringLiteral(", o cód Serviço de [") + codigo + QStringLiteral("] está como [") + codigoServico +
           QStringLiteral("] mas deve ser preenchido no cadastro de estoque resolva isso !!!");
  if (tipo != QStringLiteral("Serviço"))
    return QStringLiteral(", o tipo de [") + codigo + QStringLiteral("] está como [") + tipo +
           QStringLiteral("] mas deve ser do tipo [Serviço] corrija isso !!!");
  if (!(iss > 0))
    return QStringLiteral(", o valor so Iss de [") + codigo + QStringLiteral("] está como [") + QString::number(iss) +
           QStringLiteral("]  corrija isso !!!");
  return QString();
}

const QStringList& TabelasMaquina() {
  static const QStringList t = QStringLiteral(
      "transito,hstconta,movihst,oshst,bens,bensdet,dethst,produtos,matphst,prochst,email,concluid,andamhs,"
      "atendcli,producao,prodhst,lembrete,lembreteHst,posvenda,cozinha,radiog,radioghst,fotorad,fotoradhst,"
      "radiogdt,radiogdthst,prodthst,moviment,movdet,sindicatoprocesso,Selecao,vendadetcp,grademovimento,"
      "vendadet,osdet,os,recpag,recpageco,sindicatodocumento,venda,danfe,serie,seriecp,serievn,ittrans,"
      "matprima,processo,osdethst,andamat,mirelreceita")
                                    .split(QLatin1Char(','));
  return t;
}

QString ParteOpcao(const QString& linha, QChar inicio, QChar fim) {
  const int i = int(linha.indexOf(inicio));
  if (i < 0) return QString();
  const int j = int(linha.indexOf(fim, i + 1));
  return j < 0 ? QString() : linha.mid(i + 1, j - i - 1);
}

ArvoreOpcoes MontarArvoreOpcoes(const QStringList& linhasGravadas) {
  ArvoreOpcoes a;
  QString modulo, grupo, descricao;
  bool primeiro = true;
  int noModulo = -1, noGrupo = -1, noDescricao = -1;
  auto adicionar = [&a](int pai, int nivel, const QString& texto) {
    NoOpcao n;
    n.Indice = int(a.Nos.size());
    n.Pai = pai;
    n.Nivel = nivel;
    n.Texto = texto;
    a.Nos.push_back(n);
    return n.Indice;
  };
  for (const QString& linha : linhasGravadas) {
    if (linha.trimmed().isEmpty()) {
      a.Linhas << linha;
      continue;
    }
    const QString m = ParteOpcao(linha, QLatin1Char('['), QLatin1Char(']'));
    const QString g = ParteOpcao(linha, QLatin1Char('<'), QLatin1Char('>'));
    const QString d = ParteOpcao(linha, QLatin1Char('('), QLatin1Char(')'));
    const QString det = ParteOpcao(linha, QLatin1Char('|'), QLatin1Char('!'));
    const int imagem = linha.contains(QLatin1String("[T]")) ? 2 : 1;
    if (primeiro || m != modulo) {
      noModulo = adicionar(-1, 1, m);
      modulo = m;
      grupo.clear();
      noGrupo = -1;
    }
    if (noGrupo < 0 || g != grupo) {
      noGrupo = adicionar(noModulo, 2, g);
      grupo = g;
      descricao.clear();
      noDescricao = -1;
    }
    int estado = -1;
    if (noDescricao < 0 || d != descricao) {
      noDescricao = adicionar(noGrupo, 3, d);
      descricao = d;
      if (det.isEmpty()) {
        estado = noDescricao;
      } else {
        estado = adicionar(noDescricao, 4, det);
      }
    } else if (!det.isEmpty()) {
      estado = adicionar(noDescricao, 4, det);
    }
    primeiro = false;
    if (estado >= 0) {
      a.Nos[size_t(estado)].Imagem = imagem;
      a.Linhas << linha + QLatin1Char('{') + QString::number(estado) + QLatin1Char('}');
    } else {
      a.Linhas << linha;
    }
  }
  return a;
}

QStringList TrocarOpcao(const ArvoreOpcoes& arvore, const QStringList& gravadas, int indice, bool* ligada) {
  if (indice < 0 || indice >= int(arvore.Nos.size())) return {};
  const NoOpcao& no = arvore.Nos[size_t(indice)];
  const QString marca = QLatin1Char('{') + QString::number(indice) + QLatin1Char('}');
  QString linhaLista;
  for (const QString& l : arvore.Linhas)
    if (l.endsWith(marca, Qt::CaseInsensitive)) {
      linhaLista = l;
      break;
    }
  if (linhaLista.isEmpty()) return {};
  const QString chave = QLatin1Char('{') + ParteOpcao(linhaLista, QLatin1Char('{'), QLatin1Char('}')) + QLatin1Char('}');
  int pos = -1;
  for (int i = 0; i < gravadas.size(); ++i)
    if (gravadas[i].contains(chave, Qt::CaseInsensitive)) {
      pos = i;
      break;
    }
  if (pos < 0) return {};
  QString linha = gravadas[pos];
  // Only a description or a detail carries a state.
  const int onde = int(linha.indexOf(no.Texto));
  const QChar antes = onde > 0 ? linha.at(onde - 1) : QChar();
  if (no.Nivel < 3 || (antes != QLatin1Char('(') && antes != QLatin1Char('|'))) return {};
  const bool ligar = !linha.contains(QLatin1String("[T]"));
  const QString de = ligar ? QStringLiteral("[F]") : QStringLiteral("[T]");
  const int i = int(linha.indexOf(de));
  if (i < 0) return {};
  linha.replace(i, 3, ligar ? QStringLiteral("[T]") : QStringLiteral("[F]"));
  if (ligada) *ligada = ligar;
  QStringList r = gravadas;
  r[pos] = linha;
  return r;
}

ConsultaDaDica LerDica(const QString& dica) {
  ConsultaDaDica c;
  c.Tabela = ParteOpcao(dica, QLatin1Char('('), QLatin1Char(')')).trimmed();
  c.Coluna = ParteOpcao(dica, QLatin1Char('['), QLatin1Char(']')).trimmed();
  c.Condicao = ParteOpcao(dica, QLatin1Char('{'), QLatin1Char('}')).trimmed();
  c.Retorno = ParteOpcao(dica, QLatin1Char('/'), QLatin1Char('/')).trimmed();
  return c;
}
