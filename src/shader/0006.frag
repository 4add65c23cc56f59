// The horizontal pass of the blur.
precision mediump float;
uniform sampler2D sampler;
varying mediump vec2 texCoordv;

void main() {
  const vec2 stride = vec2(0.002, 0.0);
  gl_FragColor = texture2D(sampler, texCoordv - 3.0 * stride) * 0.1
               + texture2D(sampler, texCoordv - 2.0 * stride) * 0.15
               + texture2D(sampler, texCoordv - stride) * 0.15
               + texture2D(sampler, texCoordv) * 0.2
               + texture2D(sampler, texCoordv + stride) * 0.15
               + texture2D(sampler, texCoordv + 2.0 * stride) * 0.15
               + texture2D(sampler, texCoordv + 3.0 * stride) * 0.1;
}
