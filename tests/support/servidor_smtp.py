#!/usr/bin/python3
"""The e-mail tests' SMTP server on loopback (aiosmtpd).

servidor_smtp.py PASTA MODO [USUARIO SENHA]
MODO: "simples" (no TLS offered), "starttls" (STARTTLS required before AUTH
and MAIL) or "implicito" (TLS from the first byte). A self-signed
certificate for 127.0.0.1 is made in PASTA (cert.pem, which the tests
trust). Every message received is read with Python's own e-mail parser and
written as PASTA/mensagem-N.json; every AUTH attempt is written to
PASTA/auth.txt. Prints "PORTA n" when ready and runs until stdin closes.
"""
import json
import os
import socket
import ssl
import subprocess
import sys
from email import message_from_bytes, policy

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

pasta, modo = sys.argv[1], sys.argv[2]
usuario = sys.argv[3] if len(sys.argv) > 3 else None
senha = sys.argv[4] if len(sys.argv) > 4 else None
cert, chave = os.path.join(pasta, "cert.pem"), os.path.join(pasta, "chave.pem")
if not os.path.exists(cert):
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", cert,
                    "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"],
                   check=True, capture_output=True)
contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
contexto.load_cert_chain(cert, chave)


class Guardar:
    n = 0

    async def handle_DATA(self, server, session, envelope):
        Guardar.n += 1
        m = message_from_bytes(envelope.original_content, policy=policy.default)
        partes = []
        for p in m.walk():
            if p.is_multipart():
                partes.append({"tipo": p.get_content_type()})
                continue
            parte = {"tipo": p.get_content_type(), "arquivo": p.get_filename(), "charset": p.get_content_charset(),
                     "id": p["content-id"] or ""}
            if p.get_content_maintype() == "text" and not p.get_filename():
                parte["texto"] = p.get_content()
            else:
                parte["tamanho"] = len(p.get_payload(decode=True))
            partes.append(parte)
        with open(os.path.join(pasta, "mensagem-%d.json" % Guardar.n), "w", encoding="utf-8") as f:
            json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
                       "subject": str(m["subject"]), "from": str(m["from"]), "reply_to": str(m["reply-to"]),
                       "to": str(m["to"]), "cc": str(m["cc"]) if m["cc"] else "",
                       "autenticado": bool(session.authenticated), "tls": session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None,
                       "partes": partes}, f, ensure_ascii=False)
        return "250 OK"


def autenticar(server, session, envelope, mecanismo, dados):
    with open(os.path.join(pasta, "auth.txt"), "a") as f:
        f.write(mecanismo + "\n")
    ok = dados.login.decode() == usuario and dados.password.decode() == senha
    return AuthResult(success=ok, handled=False)


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


extras = {}
if usuario:
    extras["authenticator"] = autenticar
    extras["auth_require_tls"] = modo == "starttls"
if modo == "starttls":
    extras["tls_context"] = contexto
    extras["require_starttls"] = True
porta = porta_livre()
if modo == "implicito":
    controle = Controller(Guardar(), hostname="127.0.0.1", port=porta, ssl_context=contexto, **extras)
else:
    controle = Controller(Guardar(), hostname="127.0.0.1", port=porta, **extras)
controle.start()
print("PORTA %d" % porta, flush=True)
try:
    sys.stdin.read()
finally:
    controle.stop()
